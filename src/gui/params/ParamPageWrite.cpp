// The write side of the parameter page: btnSet runs the core write sequence as a
// printer job; its messages come back to the GUI thread.
#include "params/ParamPageWidget.h"

#include "app/AppContext.h"
#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "app/TGlobalVar.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "params/DefaultSettings.h"
#include "params/ParamRowWidgets.h"
#include "protocol/CommandLayer.h"

#include <QDir>
#include <QPushButton>

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

} // namespace

void ParamPageWidget::btnSetClick()
{
    if (!m_jobs)
        return;
    collect();
    auto page = std::make_shared<ParamPage>(m_page);
    auto outcome = std::make_shared<WriteOutcome>();
    WriteHooks hooks;
    hooks.text = [](const QString &key) { return LangText(key); };
    if (TGlobalVar *global = GlobalVar())
        hooks.log = [global](const QString &line) { global->Log().WriteLine(line); };
    // Factory mode keeps what a successful write sent as the model's default settings.
    auto defaultsNotSaved = std::make_shared<QString>();
    if (m_page.buttons.productionVisible) {
        const QString store = QDir(ProgramFolder()).filePath(DefaultSettingsFileName);
        hooks.saveFactorySettings = [store, model = m_model, defaultsNotSaved](const ParamPage &written) {
            if (!SaveDefaultSettings(store, model, written))
                *defaultsNotSaved = store;
        };
    }
    btnGet->setEnabled(false);
    btnSet->setEnabled(false);
    PrinterJob job;
    job.name = QStringLiteral("parameter write");
    job.run = [page, outcome, hooks](JobContext &) -> JobResult {
        *outcome = WriteAllParameters(Cmd(), *page, hooks);
        if (outcome->start == WriteStart::Written)
            return {};
        return PrinterError{outcome->message, Cmd().LastTransportResult};
    };
    job.finished = [this, page, outcome, defaultsNotSaved] {
        writeEnded(*page, *outcome);
        if (!defaultsNotSaved->isEmpty() && m_boxes)
            m_boxes->ShowErrorBox(LangText(L("_MSG_Title_Error")),
                                  LangText(L("Lang_Param_FileNotSaved")).arg(*defaultsNotSaved));
    };
    if (!m_jobs->Start(std::move(job), this)) {
        btnGet->setEnabled(true);
        btnSet->setEnabled(m_page.buttons.setEnabled);
    }
}

void ParamPageWidget::writeEnded(const ParamPage &page, const WriteOutcome &outcome)
{
    // The check trims the passwords and the user codes are sent upper-cased: the page
    // shows what went out.
    m_page = page;
    refresh();
    btnGet->setEnabled(true);
    btnSet->setEnabled(true);
    auto *dialogs = dynamic_cast<AppDialogs *>(m_boxes);
    switch (outcome.start) {
    case WriteStart::CheckFailed:
        if (dialogs)
            dialogs->ShowInfoBox(outcome.message);
        break;
    case WriteStart::NoAnswer:
    case WriteStart::WriteFailed: // names the settings that did not reach the printer
        if (m_boxes)
            m_boxes->ShowErrorBox(LangText(L("_MSG_Title_Error")), outcome.message);
        break;
    case WriteStart::PortFailed: // the port's own box has been shown
        break;
    case WriteStart::Written:
        if (dialogs)
            dialogs->ShowMessageWindow(outcome.message, 113, 396);
        break;
    }
    emit writeFinished(outcome.start == WriteStart::Written);
}

void ParamPageWidget::SetAllFlags(bool checked)
{
    collect();
    for (TTyp_RwFlag &flag : m_page.flags)
        flag.checked = checked;
    refresh();
}

// A MAC address is changed only on purpose: its boxes open while the flag is checked.
void ParamPageWidget::macFlagClicked(const QString &flagName, bool checked)
{
    collect();
    const bool ethernet = flagName == QLatin1String("chkRwFlag_EthMacAddr");
    m_page.row(ethernet ? L("txtIP_MAC") : L("txtBT_MAC"))->enabled = checked;
    refresh();
}
