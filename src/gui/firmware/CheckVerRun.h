#pragma once
// CheckFirmwareVersion as the firmware page's group and the version dialog run it: the
// edits cleared, hourglass cursors while the printer and the service are asked (a
// printer job), then the current version shown, the latest in the text of `latestKey`,
// and the newer-firmware dialog or the up-to-date box.

#include "firmware/ScreenEnv.h"

#include "status/FirmwareVersionCheck.h"

#include <functional>

class QLineEdit;
class QWidget;

struct CheckVerControls {
    QWidget *window = nullptr;
    QWidget *button = nullptr;
    QLineEdit *current = nullptr;
    QLineEdit *latest = nullptr;
    /// "Lang_All_00210068_11" on the firmware page, "Lang_All_00210077_11" in the dialog.
    QString latestKey;
};

/// Shows the newer firmware (TfrmCheckPrtFwVer, modal); tests replace it.
using ShowNewerFirmware = std::function<void(QWidget *parent, const QString &latest, const QString &link)>;
ShowNewerFirmware DefaultShowNewerFirmware();

/// Starts the check as a printer job; `query` asks the list service (the command
/// support library unless a test gives its own). False when the job was refused.
bool StartVersionCheck(const ScreenEnv &env, const CheckVerControls &controls,
                       const ShowNewerFirmware &showNewer,
                       FirmwareListQuery query = LibraryFirmwareListQuery());
