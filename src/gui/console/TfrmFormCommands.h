#pragma once
// The "Commands" window: reads ("R") and writes ("W") one of the printer's Wi-Fi
// keys chosen by its description. Both run on the printer thread.

#include <QWidget>

class AppDialogs;
class PrinterJobs;
class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmFormCommands : public QWidget
{
    Q_OBJECT
public:
    TfrmFormCommands(PrinterJobs &jobs, AppDialogs *dialogs, QWidget *parent = nullptr);

    void btnGetClick();
    void btnSetClick();

    QComboBox *cmbStrKey = nullptr;
    QLineEdit *edtSKValue = nullptr;
    QPushButton *btnGet = nullptr;
    QPushButton *btnSet = nullptr;

private:
    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
};
