#pragma once
// The Bluetooth function settings window: simple pairing, multiple connections,
// random address, service mask and module version, each row shown by its feature;
// the module's update mode and reset. Every exchange runs as a printer job.

#include "network/BtFunctions.h"

#include <QDialog>

class AppDialogs;
class PrinterJobs;
class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmSet_Bt_1 : public QDialog
{
    Q_OBJECT
public:
    TfrmSet_Bt_1(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent = nullptr);

    QComboBox *cmbbt_simple_pairing = nullptr;
    QComboBox *cmbbt_multiconn = nullptr;
    QComboBox *cmbbt_randomaddr = nullptr;
    QLineEdit *edtbt_svcmask = nullptr;
    QLineEdit *edtBt_get_version = nullptr;
    QPushButton *btnGet = nullptr;
    QPushButton *btnSet = nullptr;
    QPushButton *btnBt_enter_ota = nullptr;
    QPushButton *btnBt_para_reset = nullptr;

    void btnGetClick();
    void btnSetClick();
    void btnBt_enter_otaClick();
    void btnBt_para_resetClick();

signals:
    void actionFinished(bool ok);

private:
    QWidget *addRow(const char *id, const char *labelKey, QWidget *control);
    void showValues(const BtFunctionValues &values);
    BtFunctionValues gather() const;
    void setBusy(bool busy);
    /// Runs `action` on the printer thread; on its end shows `success` or the error.
    void runAction(std::function<BtResult(BtFunctions &)> action, const QString &success);

    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    PageEnv m_env;
    bool m_read = false;
};
