#pragma once
// The advanced settings window of the factory: one button that opens the Bluetooth
// function settings.

#include "params/PageEnv.h"

#include <QDialog>

class AppDialogs;
class PrinterJobs;
class QPushButton;

class TfrmAdvancedSettings : public QDialog
{
    Q_OBJECT
public:
    TfrmAdvancedSettings(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent = nullptr);

    QPushButton *btnSetBTFunction = nullptr;
    /// Opens TfrmSet_Bt_1 modally.
    void btnSetBTFunctionClick();

private:
    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    PageEnv m_env;
};
