/*
 * Page and window for a Bluetooth service mask: a line edit with Get and Set buttons. Each button
 * runs a BtFunctions exchange as a job on PrinterJobs; the work part fills shared holders, and the
 * finishing part, run with this page as context, re-enables the buttons, shows the mask or a box,
 * and emits actionFinished. Set checks the text with BtServiceMaskValid before any job starts.
 * TfrmSet_Bt_svcmask wraps one page in a top-level window that deletes itself on close.
 */
#include "network/TfraSet_Bt_svcmask.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "network/BtFunctions.h"
#include "protocol/CommandLayer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Turns an ASCII object name into a QString.
QString L(const char *text)
{
    return QLatin1String(text);
}

// Looks a key up in the language file.
QString lang(const char *key)
{
    return LangText(QLatin1String(key));
}

} // namespace

TfraSet_Bt_svcmask::TfraSet_Bt_svcmask(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent)
    : QWidget(parent), m_jobs(jobs), m_dialogs(dialogs), m_env(std::move(env))
{
    setObjectName(L("TfraSet_Bt_svcmask"));
    auto *layout = new QHBoxLayout(this);
    auto *label = new QLabel(lang("lblbt_svcmask"), this);
    edtbt_svcmask = new QLineEdit(this);
    edtbt_svcmask->setObjectName(L("edtbt_svcmask"));
    btnGetbt_svcmask = new QPushButton(lang("btnGetbt_svcmask"), this);
    btnGetbt_svcmask->setObjectName(L("btnGetbt_svcmask"));
    btnSetbt_svcmask = new QPushButton(lang("btnSetbt_svcmask"), this);
    btnSetbt_svcmask->setObjectName(L("btnSetbt_svcmask"));
    layout->addWidget(label);
    layout->addWidget(edtbt_svcmask);
    layout->addWidget(btnGetbt_svcmask);
    layout->addWidget(btnSetbt_svcmask);
    connect(btnGetbt_svcmask, &QPushButton::clicked, this, &TfraSet_Bt_svcmask::btnGetbt_svcmaskClick);
    connect(btnSetbt_svcmask, &QPushButton::clicked, this, &TfraSet_Bt_svcmask::btnSetbt_svcmaskClick);
}

void TfraSet_Bt_svcmask::setBusy(bool busy)
{
    btnGetbt_svcmask->setEnabled(!busy);
    btnSetbt_svcmask->setEnabled(!busy);
}

void TfraSet_Bt_svcmask::btnGetbt_svcmaskClick()
{
    // The work and finishing lambdas each hold a copy of these pointers, so both share one mask
    // and one result.
    auto mask = std::make_shared<QString>();
    auto result = std::make_shared<BtResult>();
    // The work part gets its own copy of the environment and never touches this page.
    const PageEnv env = m_env;
    // Buttons go off before the job starts, so no second exchange can be queued.
    setBusy(true);
    const bool started = m_jobs.Run(
        [env, mask, result] { *result = BtFunctions(Cmd(), env, &LangText).ReadServiceMask(*mask); }, this,
        [this, mask, result] {
            setBusy(false);
            // On failure the field keeps its old text.
            if (result->ok)
                edtbt_svcmask->setText(*mask);
            else if (m_dialogs)
                m_dialogs->ShowInfoBox(result->error);
            emit actionFinished(result->ok);
        });
    // When Run reports no start, the buttons are enabled again here.
    if (!started)
        setBusy(false);
}

void TfraSet_Bt_svcmask::btnSetbt_svcmaskClick()
{
    // The text is read on the GUI thread; the job works on its own copy.
    const QString mask = edtbt_svcmask->text();
    // The check comes first: a wrong mask never reaches the printer.
    if (!BtServiceMaskValid(mask)) {
        if (m_dialogs)
            m_dialogs->ShowInfoBox(lang("Lang_bt_svcmask_IsNotValid"));
        // Listeners learn of the refusal even though no job ran.
        emit actionFinished(false);
        return;
    }
    auto result = std::make_shared<BtResult>();
    const PageEnv env = m_env;
    setBusy(true);
    const bool started = m_jobs.Run(
        [env, mask, result] { *result = BtFunctions(Cmd(), env, &LangText).WriteServiceMask(mask); }, this,
        [this, result] {
            setBusy(false);
            if (m_dialogs)
                m_dialogs->ShowInfoBox(result->ok ? lang("Lang_Word_Set") + lang("Lang_Word_Success") +
                                                        lang("Lang_Word_Exclamation")
                                                  : result->error);
            emit actionFinished(result->ok);
        });
    if (!started)
        setBusy(false);
}

TfrmSet_Bt_svcmask::TfrmSet_Bt_svcmask(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(L("TfrmSet_Bt_svcmask"));
    setWindowTitle(lang("TfrmSet_Bt_svcmask"));
    // The window frees itself, and its page with it, when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    // The page fills the whole window.
    frame = new TfraSet_Bt_svcmask(jobs, dialogs, std::move(env), this);
    layout->addWidget(frame);
}
