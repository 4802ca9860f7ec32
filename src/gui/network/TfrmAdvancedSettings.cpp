/*
 * Builds a modal dialog with one button that opens the Bluetooth function window. The button is
 * enabled only when the page environment has the "FTNNo_Bluetooth_0_SetBTFun" feature. The jobs,
 * dialogs and environment received here are handed unchanged to that window each time it opens.
 */
#include "network/TfrmAdvancedSettings.h"

#include "lang/LangFile.h"
#include "network/TfrmSet_Bt_1.h"

#include <QPushButton>
#include <QVBoxLayout>

TfrmAdvancedSettings::TfrmAdvancedSettings(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env,
                                           QWidget *parent)
    : QDialog(parent), m_jobs(jobs), m_dialogs(dialogs), m_env(std::move(env))
{
    setObjectName(QStringLiteral("TfrmAdvancedSettings"));
    setWindowTitle(LangText(QStringLiteral("TfrmAdvancedSettings")));
    auto *layout = new QVBoxLayout(this);
    btnSetBTFunction = new QPushButton(LangText(QStringLiteral("Lang_Word_SetBTFunction")), this);
    btnSetBTFunction->setObjectName(QStringLiteral("btnSetBTFunction"));
    btnSetBTFunction->setEnabled(m_env.has("FTNNo_Bluetooth_0_SetBTFun"));
    layout->addWidget(btnSetBTFunction);
    connect(btnSetBTFunction, &QPushButton::clicked, this, &TfrmAdvancedSettings::btnSetBTFunctionClick);
}

void TfrmAdvancedSettings::btnSetBTFunctionClick()
{
    // The window lives on the stack: exec() blocks until it closes, and the window is destroyed
    // when the handler returns, so each click builds a fresh one from the stored environment.
    TfrmSet_Bt_1 window(m_jobs, m_dialogs, m_env, this);
    window.exec();
}
