/*
 * Drives the command support library's font-library transfer and turns its status records into job
 * progress and a result. The job registers a StatusRecordQueue, starts the run, then polls the
 * queue every millisecond. Each record goes through ReadFontLibRecord and applyEffect into a
 * RunState, and progress is reported only when the bar or label changed. A cancel, or a silence
 * longer than quietLimitMs, sends a single stop; the loop then waits at most stopWaitMs for the
 * finish record.
 */
#include "firmware/FontLibType2.h"
#include "firmware/FontLibRecords.h"

#include "model/StatusRecordQueue.h"
#include "protocol/CommandLayer.h"
#include "protocol/CommandSupportLibrary.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace
{

/// The bar and label as the records leave them, and how the run ended.
struct RunState {
    int position = 0;
    int maximum = 0;
    QString label;
    QString message; // the library's last plain message: the reason of a failure
    std::optional<bool> downloaded;
    bool finished = false;
};

/// Applies one record; true when it moved the bar or changed the label.
bool applyEffect(const FontLibRecordEffect &effect, RunState &state, FontLibType2Report &report)
{
    bool changed = false;
    if (effect.barMaximum) {
        state.maximum = *effect.barMaximum;
        changed = true;
    }
    if (effect.barPosition) {
        state.position = *effect.barPosition;
        changed = true;
    }
    if (effect.label) {
        state.label = *effect.label;
        report.lines << *effect.label;
        changed = true;
    }
    // Fields an effect leaves unset keep their earlier values, so the bar and label carry over
    // between records; finished never goes back to false.
    if (effect.downloaded)
        state.downloaded = effect.downloaded;
    if (effect.endText)
        report.endText = *effect.endText;
    state.finished = state.finished || effect.finished;
    return changed;
}

} // namespace

JobResult RunFontLibType2(CommandLayer &cmd, CommandSupportLibrary &library, const FontLibTexts &texts,
                          const FontLibType2Request &request, JobContext &context, FontLibType2Report &report)
{
    report = FontLibType2Report{};
    if (!QFileInfo(request.path).isFile())
        return PrinterError{texts.text("_Err_FileNotExist")};
    StatusRecordQueue queue;
    queue.RegisterWithCommandLibrary();
    const QByteArray runId = library.StartFontLibDownload(request.path);
    if (runId.isEmpty())
        return PrinterError{texts.text("Lang_FontLib_NoLibrary")};

    RunState state;
    bool stopSent = false;
    bool quiet = false;
    QElapsedTimer silence;
    silence.start();
    QElapsedTimer stopping;
    while (!state.finished) {
        QThread::msleep(1);
        for (const QueuedStatusRecord &queued : queue.TakeAll()) {
            silence.restart();
            const FontLibRecordEffect effect = ReadFontLibRecord(queued.record, texts);
            // Only message records (kind 1 on the font channel) are remembered as the reason shown
            // with a failure.
            if (queued.record.numbers[0] == FontLibChannel && queued.record.numbers[1] == 1 && effect.label)
                state.message = *effect.label;
            if (applyEffect(effect, state, report))
                context.progress(state.position, state.maximum, state.label);
        }
        if (state.finished)
            break;
        const bool wantStop = context.cancelled() || silence.elapsed() > request.quietLimitMs;
        if (wantStop && !stopSent) {
            // quiet records that the stop came from silence. When a cancel and a silence coincide,
            // the cancel wins.
            quiet = !context.cancelled();
            library.StopFontLibDownload(runId);
            stopSent = true;
            stopping.start();
        }
        if (stopSent && stopping.elapsed() > request.stopWaitMs)
            break;
    }
    // The library gives the port back at its end; one that did not is closed here.
    if (cmd.PortIsOpen)
        cmd.ClosePortQuiet();

    // A run the job stopped never counts as a success, even if a download record said "1".
    const bool done = state.finished && state.downloaded.value_or(false);
    if (done && !stopSent) {
        report.result = texts.success();
        return std::nullopt;
    }
    PrinterError error;
    // A silence stop reports no response and a cancel stop reports the cancel. A run that finished
    // without a successful download, such as one with "DownResState:0", shows the library's last
    // message before the failure text.
    if (quiet || (!state.finished && !stopSent))
        error.message = texts.failure("Lang_ResponseOfPrtNotRecv", true);
    else if (stopSent && !quiet)
        error = PrinterError{texts.text("Lang_Job_Cancelled"), 0, true};
    else
        error.message = state.message.isEmpty() ? texts.failure(true)
                                                : state.message + texts.space() + texts.failure(true);
    report.result = error.message;
    return error;
}
