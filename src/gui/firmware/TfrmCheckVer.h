#pragma once
// The version dialog ("x版本更新"): the same check as the firmware page's group, offered
// only when the command support library's brand switch for the online check is on.
// Start-up opens it after the automatic connection when the system option asks for it.

#include "firmware/CheckVerRun.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCheckVer : public QDialog
{
    Q_OBJECT
public:
    /// `offered`: the brand switch "9901000001" as the command support library answers it.
    TfrmCheckVer(ScreenEnv env, bool offered, QWidget *parent = nullptr);

    void btnCheckPrtFwVerClick();

    ShowNewerFirmware showNewer = DefaultShowNewerFirmware();
    FirmwareListQuery query = LibraryFirmwareListQuery();

    QLabel *txtSupport_PFwCurrVer;
    QLineEdit *edtPFwCurrVer;
    QLineEdit *edtPFwLastOutVer;
    QPushButton *btnCheckPrtFwVer;

private:
    ScreenEnv m_env;
};

/// Opens the version dialog once, after the first connection sequence of `connection`
/// (the window's PortConnection) ends, when the system option "CheckPrtFwVerWhenRun"
/// (`option`) is "1"; `open` shows the dialog.
void ArmStartupVersionCheck(QObject *connection, const QString &option, std::function<void()> open);
