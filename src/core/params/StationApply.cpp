/*
 * Carries out station apply-and-verify in four steps. It reads the printer's page in the file's
 * unit, writes only the rows that differ from the file, and waits, within a time limit, until the
 * printer reads back whole after its restart. It then compares again and reports any remaining
 * differences as rows that did not stick. ReadPageForFile folds the read outcome into one message,
 * and ApplyAndVerify maps each stage onto a StationStage. waitForRestart reuses ReadPageForFile
 * with a fresh page on each attempt.
 */
#include "params/StationApply.h"

#include "params/ParamSession.h"
#include "params/ParamWriter.h"

#include <QDeadlineTimer>
#include <QThread>

namespace
{

// Without a language lookup the key itself stands as the message.
QString lookup(const LangLookup &text, const char *key)
{
    return text ? text(QLatin1String(key)) : QLatin1String(key);
}

// The result follows the page's row order, not the set's, so outcome.written lists rows as the
// page shows them.
QStringList rowsInPageOrder(const ParamPage &page, const QSet<QString> &controls)
{
    QStringList ordered;
    for (const ParamRow &row : page.rows) {
        if (controls.contains(row.control))
            ordered.append(row.control);
    }
    return ordered;
}

/// Reads until the printer answers whole again, or the wait is over.
bool waitForRestart(CommandLayer &cmd, const PageEnv &env, const ParamFileValues &file,
                    const StationHooks &hooks, ParamPage &page)
{
    // The deadline starts before the first pause, so pauses and reads both count against the wait;
    // the do-while still makes one attempt when the wait is zero.
    const QDeadlineTimer deadline(hooks.restartWaitMs);
    const auto sleep = hooks.sleep ? hooks.sleep : [](int ms) { QThread::msleep(ulong(ms)); };
    do {
        sleep(hooks.retryPauseMs);
        if (hooks.cancelled && hooks.cancelled())
            return false;
        // A fresh page for each attempt keeps values from a partial earlier read out of the final
        // comparison.
        page = ParamPage();
        if (ReadPageForFile(cmd, env, file.unit, page, hooks.text, hooks.cancelled).isEmpty())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

} // namespace

QString ReadPageForFile(CommandLayer &cmd, const PageEnv &env, const QString &unit, ParamPage &page,
                        const LangLookup &text, const std::function<bool()> &cancelled)
{
    page.units.unit = unit; // lengths compare in the file's unit
    ReadHooks hooks;
    hooks.text = text;
    hooks.cancelled = cancelled;
    // Checked in this order: a port failure and no answer come first, then a page read without its
    // dpi counts as failed even if other rows came, and only then the general result.
    const ParamReadOutcome read = ReadAllParameters(cmd, page, env, hooks);
    if (read.start == ReadStart::PortFailed)
        return lookup(text, "_Err_OpenPort");
    if (read.start == ReadStart::NoAnswer)
        return lookup(text, "FormDownloadFont_ErrIO");
    if (!read.result.dpiRead)
        return lookup(text, "_Err_ReadData");
    if (!read.result.ok)
        return read.result.report.trimmed();
    return {};
}

StationOutcome ApplyAndVerify(CommandLayer &cmd, const PageEnv &env, const ParamFileValues &file,
                              StationHooks hooks)
{
    StationOutcome outcome;
    ParamPage &page = outcome.page;
    // A read failure returns before anything is written; outcome.page holds whatever was read.
    if (const QString failure = ReadPageForFile(cmd, env, file.unit, page, hooks.text, hooks.cancelled);
        !failure.isEmpty()) {
        outcome.stage = StationStage::ReadFailed;
        outcome.message = failure;
        return outcome;
    }
    const QList<RowDifference> differences = FileDifferences(page, file);
    if (differences.isEmpty())
        return outcome; // the printer holds the file already: nothing to write or restart

    const QSet<QString> controls = ControlsOf(differences);
    // Only controls that differ take the file's values, and writeOnlyEdited keeps the write to
    // those rows.
    ApplyFileValues(page, file.values, ParamFileKeys(), ApplyRule::ParamFile, controls);
    page.writeOnlyEdited = true; // the rows that differ, nothing else
    WriteHooks writeHooks;
    writeHooks.text = hooks.text;
    const WriteOutcome written = WriteAllParameters(cmd, page, writeHooks);
    // The writer's message is kept for check and write failures; only a port failure replaces it
    // with the port text.
    outcome.message = written.message;
    switch (written.start) {
    case WriteStart::CheckFailed:
        outcome.stage = StationStage::CheckFailed;
        return outcome;
    case WriteStart::PortFailed:
        outcome.stage = StationStage::WriteFailed;
        outcome.message = lookup(hooks.text, "_Err_OpenPort");
        return outcome;
    case WriteStart::NoAnswer:
    case WriteStart::WriteFailed:
        outcome.stage = StationStage::WriteFailed;
        return outcome;
    case WriteStart::Written:
        break;
    }
    outcome.written = rowsInPageOrder(page, controls);
    // waitForRestart overwrites page, so outcome.page ends as the read taken after the restart.
    if (!waitForRestart(cmd, env, file, hooks, page)) {
        outcome.stage = StationStage::NoReturn;
        outcome.message = lookup(hooks.text, "Lang_Station_NoReturn");
        return outcome;
    }
    // A Verified stage with a non-empty notStuck means the write went through, but those rows read
    // back differently.
    outcome.notStuck = FileDifferences(page, file);
    return outcome;
}
