/*
 * Runs a firmware version check as a printer job and shows its outcome. StartVersionCheck clears
 * the edits, reads the model, the list address and the debug mode on the GUI thread, and hands
 * them to a job that calls CheckFirmwareVersion. The job fills a shared VersionCheck, which
 * showResult reads on success. setBusy sets the wait cursor and disables the button before the
 * job, and clears both when it ends.
 */
#include "firmware/CheckVerRun.h"
#include "firmware/TfrmCheckPrtFwVer.h"

#include "app/AppContext.h"
#include "base/PrinterJobs.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"

#include <QLineEdit>
#include <QPointer>

namespace
{

void setBusy(const CheckVerControls &controls, bool busy)
{
    // Null controls are skipped, so a caller may leave the window or the button unset.
    for (QWidget *widget : {controls.window, controls.button}) {
        if (!widget)
            continue;
        if (busy)
            widget->setCursor(Qt::WaitCursor);
        else
            widget->unsetCursor();
    }
    if (controls.button)
        controls.button->setEnabled(!busy);
}

void showResult(const ScreenEnv &env, const CheckVerControls &controls, const ShowNewerFirmware &showNewer,
                const VersionCheck &check)
{
    controls.current->setText(check.current);
    if (check.verdict == VersionVerdict::NoPrinterAnswer)
        return; // the printer said nothing: the empty edit tells
    // A service failure or an empty latest version gets one info box; only an empty latest version
    // stops here, so a failed service that still named a latest version fills the edit below.
    if (check.verdict == VersionVerdict::ServiceFailed || check.latest.isEmpty()) {
        env.info(ScreenEnv::text(QStringLiteral("Lang_All_00210078_11")));
        if (check.latest.isEmpty())
            return;
    }
    // The text of latestKey takes the version at "{0}": with latest "V2.1" the placeholder becomes
    // "V2.1".
    controls.latest->setText(
        ScreenEnv::text(controls.latestKey).replace(QStringLiteral("{0}"), check.latest));
    if (check.verdict == VersionVerdict::Newer)
        showNewer(controls.window, check.latest, check.link);
    else if (check.verdict == VersionVerdict::UpToDate)
        env.info(ScreenEnv::text(QStringLiteral("Lang_All_00210072_11")));
    else if (check.verdict == VersionVerdict::NotComparable)
        env.info(ScreenEnv::text(QStringLiteral("Lang_Fw_VersionNotComparable")));
}

} // namespace

ShowNewerFirmware DefaultShowNewerFirmware()
{
    return [](QWidget *parent, const QString &latest, const QString &link) {
        TfrmCheckPrtFwVer dialog(latest, link, parent);
        dialog.exec();
    };
}

bool StartVersionCheck(const ScreenEnv &env, const CheckVerControls &controls,
                       const ShowNewerFirmware &showNewer, FirmwareListQuery query)
{
    controls.current->clear();
    controls.latest->clear();
    const PrinterTraits printer = TraitsOfModel(env.baseModel(), false, env.debugMode());
    const QString address = FirmwareListAddress(KovuVar() ? KovuVar()->SysPm() : nullptr);
    const QString model = env.shownModel();
    const bool debug = env.debugMode();
    auto check = std::make_shared<VersionCheck>();
    PrinterJob job;
    job.name = QStringLiteral("firmware version check");
    // Returns an empty JobResult, the success value; the outcome travels in check instead.
    job.run = [printer, address, model, debug, query, check](JobContext &) -> JobResult {
        *check = CheckFirmwareVersion(Cmd(), printer, address, model, query, debug);
        return std::nullopt;
    };
    job.succeeded = [env, controls, showNewer, check] { showResult(env, controls, showNewer, *check); };
    QPointer<QWidget> window(controls.window);
    // finished restores the cursors only while the window still exists; the QPointer turns null
    // once it is destroyed.
    job.finished = [controls, window] {
        if (window)
            setBusy(controls, false);
    };
    setBusy(controls, true);
    const bool started = env.jobs->Start(std::move(job), controls.window);
    // When Start refuses the job, the busy state set above is undone here and false goes back to
    // the caller.
    if (!started)
        setBusy(controls, false);
    return started;
}
