#pragma once
// The firmware page on pnlDFU, top to bottom: the online version check (a group other
// frames fill), the boot environment, the firmware update (or the OTA frame), the
// display resources (a group other frames fill) and, in factory mode, the switch to
// the printer's test program. Each update way runs as a printer job; the page locks
// while one runs and the update button cancels it.

#include "firmware/FirmwareEnv.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TfraDownFirmware;

class FirmwarePage : public QWidget
{
    Q_OBJECT
public:
    explicit FirmwarePage(const FirmwareEnv &env, QWidget *parent = nullptr);

    /// The groups a frame of its own goes into (their layout is ready for it).
    QGroupBox *grpCheckPrtFwVer() const { return m_grpCheckPrtFwVer; }
    QGroupBox *grpDownScreenFile() const { return m_grpDownScreenFile; }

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
    bool m_updating = false;
};
