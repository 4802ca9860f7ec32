#pragma once
// The version check group of the firmware page (grpCheckPrtFwVer): the printer's
// current firmware version, the latest one the firmware list service offers, and the
// button that compares them.

#include "firmware/CheckVerRun.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;

class CheckPrtFwVerGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit CheckPrtFwVerGroup(ScreenEnv env, QWidget *parent = nullptr);

    void ApplyTexts();
    void btnChkPrtFwVerClick();

    /// The newer-firmware dialog and the list query; tests replace them.
    ShowNewerFirmware showNewer = DefaultShowNewerFirmware();
    FirmwareListQuery query = LibraryFirmwareListQuery();

    QLabel *lblPFwCurrVer;
    QLineEdit *edtPFwCurrVer;
    QLabel *lblPFwLastOutVer;
    QLineEdit *edtPFwLastOutVer;
    QPushButton *btnChkPrtFwVer;

private:
    ScreenEnv m_env;
};
