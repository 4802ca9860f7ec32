#pragma once
// The advanced calibration dialog: paper length and gap in millimetres, sent to the
// printer on "Set".

#include <QDialog>

class PrinterJobs;
class QLineEdit;
class QPushButton;

class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(PrinterJobs &jobs, QWidget *parent = nullptr);

    QLineEdit *Edit6 = nullptr; // paper height
    QLineEdit *Edit7 = nullptr; // gap
    QPushButton *btnSet = nullptr;
    QPushButton *btnCancel = nullptr;

    void FormShow();
    void btnSetClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrinterJobs &m_jobs;
};
