/*
 * Runs a tool window's printer exchange as one job and disables the given controls meanwhile.
 * StartToolJob wraps the body in a PrinterJob, passes the success callback through, and re-enables
 * the controls in finished. SetSuccessText builds the shared confirmation shown after a write.
 */
#include "tools/ToolJobs.h"

#include "base/PrinterJobs.h"
#include "lang/LangFile.h"

#include <QPointer>
#include <QWidget>

bool StartToolJob(const ToolContext &tools, QObject *receiver, const QString &name,
                  std::function<JobResult()> body, std::function<void()> succeeded,
                  const QList<QWidget *> &disabled)
{
    // A QPointer becomes null if its control is deleted before the job ends, and finished skips it
    // in that case.
    QList<QPointer<QWidget>> controls;
    for (QWidget *w : disabled) {
        w->setEnabled(false);
        controls.append(w);
    }
    PrinterJob job;
    job.name = name;
    job.run = [body = std::move(body)](JobContext &) { return body(); };
    job.succeeded = std::move(succeeded);
    job.finished = [controls] {
        for (const QPointer<QWidget> &w : controls) {
            if (w)
                w->setEnabled(true);
        }
    };
    const bool started = tools.jobs->Start(std::move(job), receiver);
    // When Start refuses the job, the controls are re-enabled here at once.
    if (!started) {
        for (const QPointer<QWidget> &w : controls)
            w->setEnabled(true);
    }
    return started;
}

QString SetSuccessText()
{
    return LangText(QStringLiteral("Lang_Word_Set")) + LangText(QStringLiteral("Lang_Word_Success")) +
           LangText(QStringLiteral("Lang_Word_Exclamation"));
}
