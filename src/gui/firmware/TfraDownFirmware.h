#pragma once
// The OTA frame inside the firmware group: a ".bin" image sent in "ota" packets,
// either as an upgrade (the printer first enters its update state) or, in factory
// mode, as packets only. `started` and `ended` let the page lock and unlock itself.

#include "firmware/FirmwareEnv.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TfraDownFirmware : public QWidget
{
    Q_OBJECT
public:
    explicit TfraDownFirmware(const FirmwareEnv &env, QWidget *parent = nullptr);

    void ApplyTexts();
    bool Running() const { return m_mode != 0; }

    QLineEdit *txtFileName;
    QPushButton *btnSF;
    QPushButton *btnDownload; ///< upgrade (mode 2)
    QPushButton *btnDown;     ///< packets only (mode 1), factory mode
    QLabel *lblImageInfo;
    QLabel *lblProgressInfo;
    QProgressBar *proDFU;

signals:
    void started();
    void ended();

private:
    void btnSFClick();
    void StartOtaDownload(int mode);
    void finish();

    FirmwareEnv m_env;
    int m_mode = 0; ///< the running mode, 0 when idle
};
