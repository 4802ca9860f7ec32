#pragma once
// The firmware page on pnlDFU, top to bottom: the online version check (a group other
// frames fill), the boot environment, the firmware update (or the OTA frame), the
// display resources (a group other frames fill) and, in factory mode, the switch to
// the printer's test program. Each update way runs as a printer job; the page locks
// while one runs and the update button cancels it.

#include "firmware/FirmwareEnv.h"

#include <QWidget>

class CheckPrtFwVerGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class ScreenFileGroup;
class TfraDownFirmware;

class FirmwarePage : public QWidget
{
    Q_OBJECT
public:
    explicit FirmwarePage(const FirmwareEnv &env, QWidget *parent = nullptr);

    QGroupBox *grpCheckPrtFwVer() const { return m_grpCheckPrtFwVer; }
    QGroupBox *grpDownScreenFile() const { return m_grpDownScreenFile; }
    /// The version check and the display files are groups of their own; they take the
    /// places (and names) of the page's empty ones, and a display download locks the rest.
    void HostGroups(CheckPrtFwVerGroup *check, ScreenFileGroup *screen);

    /// Shows the groups the model has.
    void ConfigureForModel();
    void ApplyTexts();

    QLineEdit *cmbEnvVar;
    QPushButton *btnEnvVar;
    QLineEdit *txtFileName;
    QPushButton *btnSF;
    QPushButton *btnDownload;
    QLabel *lblImageInfo;
    QLabel *lblProgressInfo;
    QProgressBar *proDFU;
    QPushButton *btnSwtToTstPgm;
    TfraDownFirmware *fraDownFirmware;

private:
    void buildEnvGroup();
    void buildUpdateGroup();
    void buildTestProgramGroup();
    void btnSFClick();
    void btnDownloadClick();
    void btnEnvVarClick();
    void btnSwtToTstPgmClick();
    void LockDfuPage();
    void UnlockDfuPage();

    FirmwareEnv m_env;
    QGroupBox *m_grpCheckPrtFwVer;
    QGroupBox *m_grpDownloadEnvVar;
    QGroupBox *m_grpDownDFU;
    QGroupBox *m_grpDownScreenFile;
    QGroupBox *m_grpSwtToTstPgm;
    QLabel *lblEnvVar = nullptr;
    CheckPrtFwVerGroup *m_checkGroup = nullptr;
    ScreenFileGroup *m_screenGroup = nullptr;
    bool m_updating = false;
};
