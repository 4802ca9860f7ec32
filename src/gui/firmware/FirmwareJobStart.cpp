/*
 * Wraps a firmware body in a long PrinterJob that reports its progress, its closing message and
 * its end through a FirmwareProgress.
 */
#include "firmware/FirmwareJobStart.h"

#include "base/PrinterJobs.h"

#include <memory>

bool StartFirmwareJob(const FirmwareEnv &env, const QString &name, const FirmwareProgress &progress,
                      FirmwareBody body, QObject *receiver, std::function<void()> ended)
{
    // The body writes its closing message into the shared report on the printer thread; succeeded
    // reads it on the GUI thread.
    auto report = std::make_shared<FirmwareReport>();
    PrinterJob job;
    job.name = name;
    job.longJob = true;
    job.run = [body = std::move(body), report](JobContext &context) { return body(context, *report); };
    job.progress = [progress](int done, int total, const QString &text) { progress.show(done, total, text); };
    job.succeeded = [progress, report, env] {
        progress.end(report->message, true);
        env.info(report->message);
    };
    // The window's job line has shown the failure; the way's label keeps it too.
    job.failed = [progress](const PrinterError &error) { progress.end(error.message, false); };
    job.finished = std::move(ended);
    // begin runs before Start, so a refused job has already begun the progress; the false result
    // goes back to the caller.
    progress.begin();
    return env.jobs->Start(std::move(job), receiver);
}
