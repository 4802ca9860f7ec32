/*
 * Builds the Bluetooth function dialog: three open/close combo boxes, the service mask edit and a
 * read-only version edit, each row shown or hidden by BtFunctions::shown for its control id, plus
 * read, write, update-mode and reset buttons. Every button runs its exchange through
 * PrinterJobs::Run, building a BtFunctions inside the job from a copy of the environment. The
 * result is handled in Run's completion callback, where setBusy releases the buttons and
 * actionFinished reports the outcome. Set stays disabled until one read has succeeded, which
 * m_read records.
 */
#include "network/TfrmSet_Bt_1.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

QString lang(const char *key)
{
    return LangText(QLatin1String(key));
}

QComboBox *onOffBox(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->addItems({lang("Lang_Word_Open"), lang("Lang_Word_Close")});
    // Index -1 leaves the box blank until a read fills it. Index 0 is Open and 1 is Close, and
    // showValues and gather pass these indices straight through, so an untouched box gathers as
    // -1.
    box->setCurrentIndex(-1);
    return box;
}

} // namespace

TfrmSet_Bt_1::TfrmSet_Bt_1(PrinterJobs &jobs, AppDialogs *dialogs, PageEnv env, QWidget *parent)
    : QDialog(parent), m_jobs(jobs), m_dialogs(dialogs), m_env(std::move(env))
{
    setObjectName(L("TfrmSet_Bt_1"));
    setWindowTitle(lang("Lang_Word_SetBTFunction"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    cmbbt_simple_pairing = onOffBox(this);
    cmbbt_multiconn = onOffBox(this);
    cmbbt_randomaddr = onOffBox(this);
    edtbt_svcmask = new QLineEdit(this);
    edtBt_get_version = new QLineEdit(this);
    edtBt_get_version->setReadOnly(true);
    const struct {
        const char *id, *label;
        QWidget *control;
    } rows[] = {
        {"cmbbt_simple_pairing", "lblbt_simple_pairing", cmbbt_simple_pairing},
        {"cmbbt_multiconn", "lblbt_multiconn", cmbbt_multiconn},
        {"cmbbt_randomaddr", "lblbt_randomaddr", cmbbt_randomaddr},
        {"edtbt_svcmask", "lblbt_svcmask", edtbt_svcmask},
        {"edtBt_get_version", "lblBt_get_version", edtBt_get_version},
    };
    // Built with an empty text callback, because here it is only asked which rows the environment
    // supports.
    const BtFunctions rules(Cmd(), m_env, {});
    for (const auto &r : rows) {
        r.control->setObjectName(L(r.id));
        auto *label = new QLabel(lang(r.label), this);
        form->addRow(label, r.control);
        // The label and its control are hidden together, so an unsupported setting leaves no empty
        // row in the form.
        const bool visible = rules.shown(r.id);
        label->setVisible(visible);
        r.control->setVisible(visible);
    }
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto button = [this, buttons](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(L(name));
        buttons->addWidget(b);
        return b;
    };
    btnGet = button("btnGet", lang("btnGet"));
    btnSet = button("btnSet", lang("btnSet"));
    btnBt_enter_ota = button("btnBt_enter_ota", lang("btnBt_enter_ota"));
    btnBt_para_reset = button("btnBt_para_reset", lang("btnBt_para_reset"));
    btnBt_enter_ota->setVisible(rules.shown("btnBt_enter_ota"));
    btnBt_para_reset->setVisible(rules.shown("btnBt_para_reset"));
    btnSet->setEnabled(false); // enabled after a read
    connect(btnGet, &QPushButton::clicked, this, &TfrmSet_Bt_1::btnGetClick);
    connect(btnSet, &QPushButton::clicked, this, &TfrmSet_Bt_1::btnSetClick);
    connect(btnBt_enter_ota, &QPushButton::clicked, this, &TfrmSet_Bt_1::btnBt_enter_otaClick);
    connect(btnBt_para_reset, &QPushButton::clicked, this, &TfrmSet_Bt_1::btnBt_para_resetClick);
}

void TfrmSet_Bt_1::setBusy(bool busy)
{
    btnGet->setEnabled(!busy);
    // Even when idle, Set is offered only once m_read is true, that is after the fields have been
    // filled from the device at least once.
    btnSet->setEnabled(!busy && m_read);
    btnBt_enter_ota->setEnabled(!busy);
    btnBt_para_reset->setEnabled(!busy);
}

void TfrmSet_Bt_1::showValues(const BtFunctionValues &values)
{
    cmbbt_simple_pairing->setCurrentIndex(values.simplePairing);
    cmbbt_multiconn->setCurrentIndex(values.multiconn);
    cmbbt_randomaddr->setCurrentIndex(values.randomaddr);
    edtbt_svcmask->setText(values.svcmask);
    edtBt_get_version->setText(values.version);
}

BtFunctionValues TfrmSet_Bt_1::gather() const
{
    BtFunctionValues values;
    values.simplePairing = cmbbt_simple_pairing->currentIndex();
    values.multiconn = cmbbt_multiconn->currentIndex();
    values.randomaddr = cmbbt_randomaddr->currentIndex();
    values.svcmask = edtbt_svcmask->text();
    return values;
}

void TfrmSet_Bt_1::btnGetClick()
{
    // The values and result live in shared pointers because the job lambda fills them and the
    // completion lambda later reads them. The environment is copied so that the job never touches
    // m_env.
    auto values = std::make_shared<BtFunctionValues>();
    auto result = std::make_shared<BtResult>();
    const PageEnv env = m_env;
    setBusy(true);
    const bool started = m_jobs.Run(
        [env, values, result] { *result = BtFunctions(Cmd(), env, &LangText).Read(*values); }, this,
        [this, values, result] {
            // m_read latches: once any read has succeeded, a later failed read does not disable
            // Set again.
            m_read = m_read || result->ok;
            setBusy(false);
            if (result->ok)
                showValues(*values);
            else if (m_dialogs)
                m_dialogs->ShowInfoBox(result->error);
            emit actionFinished(result->ok);
        });
    // When Run reports that it did not start, the buttons are re-enabled at once instead of
    // staying disabled.
    if (!started)
        setBusy(false);
}

// Shared by Set, update mode and reset. The action gets a BtFunctions built inside the job. When
// the job ends, the success text or the error goes to an info box, and actionFinished is emitted
// either way.
void TfrmSet_Bt_1::runAction(std::function<BtResult(BtFunctions &)> action, const QString &success)
{
    auto result = std::make_shared<BtResult>();
    const PageEnv env = m_env;
    setBusy(true);
    const bool started = m_jobs.Run(
        [env, action, result] {
            BtFunctions bt(Cmd(), env, &LangText);
            *result = action(bt);
        },
        this,
        [this, result, success] {
            setBusy(false);
            if (m_dialogs)
                m_dialogs->ShowInfoBox(result->ok ? success : result->error);
            emit actionFinished(result->ok);
        });
    if (!started)
        setBusy(false);
}

void TfrmSet_Bt_1::btnSetClick()
{
    // The values are gathered on the GUI thread before the job starts and are captured by value
    // into the write lambda.
    const BtFunctionValues values = gather();
    // The mask is checked before anything is sent.
    if (edtbt_svcmask->isVisibleTo(this) && !BtServiceMaskValid(values.svcmask)) {
        if (m_dialogs)
            m_dialogs->ShowInfoBox(lang("Lang_bt_svcmask_IsNotValid"));
        // A refused mask emits the same failure signal as a failed write, without starting a job.
        emit actionFinished(false);
        return;
    }
    runAction([values](BtFunctions &bt) { return bt.Write(values); },
              lang("Lang_Word_Set") + lang("Lang_Word_Success") + lang("Lang_Word_Exclamation"));
}

void TfrmSet_Bt_1::btnBt_enter_otaClick()
{
    runAction([](BtFunctions &bt) { return bt.EnterUpdateMode(); }, lang("Lang_EnterOTAUpdate"));
}

void TfrmSet_Bt_1::btnBt_para_resetClick()
{
    runAction([](BtFunctions &bt) { return bt.ResetSettings(); }, lang("Lang_bt_ParaReseted"));
}
