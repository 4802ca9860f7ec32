#pragma once
// The RFID tab of the parameter page: a tag read through "rfid_wr", the encoder's read
// power, write power and position offset read and set, and its calibration; each
// exchange a printer job, each input judged before anything is sent.

#include "tools/ToolJobs.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct RfidSetting;

class TfraRfidTest : public QWidget
{
    Q_OBJECT
public:
    TfraRfidTest(const ToolContext &tools, QWidget *parent = nullptr);
    void ApplyTexts();

    void btnRfid_GetClick();
    void btnCalibrateClick();
    void edtRfidChange();

    QLineEdit *edtReadLength, *edtRfid, *edtReadPower, *edtWritePower, *edtPosOffset;
    QComboBox *cmbRfidArea;
    QLabel *lblRfidInputLength;
    QPushButton *btnRfid_Get, *btnCalibrate;
    QPushButton *btnReadPower_Get, *btnReadPower_Set, *btnWritePower_Get, *btnWritePower_Set;
    QPushButton *btnPosOffset_Get, *btnPosOffset_Set;

private:
    void addSettingRow(int row, const char *setting, QLineEdit *&edit, QPushButton *&get, QPushButton *&set,
                       const char *name);
    void readValue(const RfidSetting &setting, QLineEdit *edit);
    void setValue(const RfidSetting &setting, QLineEdit *edit);
    QList<QWidget *> buttons() const;
    void info(const QString &text) const;

    ToolContext m_tools;
    QList<QLabel *> m_labels;
};
