#pragma once
// The service-mask frame: the mask alone, read and written through the device
// object, each as a printer job.

#include "params/PageEnv.h"

#include <QWidget>

class AppDialogs;
class PrinterJobs;
class QLineEdit;
class QPushButton;

class TfraSet_Bt_svcmask : public QWidget
{
    Q_OBJECT
public:
    TfraSet_Bt_svcmask(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent = nullptr);

    QLineEdit *edtbt_svcmask = nullptr;
    QPushButton *btnGetbt_svcmask = nullptr;
    QPushButton *btnSetbt_svcmask = nullptr;

    void btnGetbt_svcmaskClick();
    void btnSetbt_svcmaskClick();

signals:
    void actionFinished(bool ok);

private:
    void setBusy(bool busy);

    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    PageEnv m_env;
};

/// The window around the frame, opened from the "+" menu.
class TfrmSet_Bt_svcmask : public QWidget
{
    Q_OBJECT
public:
    TfrmSet_Bt_svcmask(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent = nullptr);
    TfraSet_Bt_svcmask *frame = nullptr;
};
