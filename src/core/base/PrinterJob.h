#pragma once
// One printer job: what a window (or the CLI) asks of the printer, run on the printer
// thread by PrinterJobs. The body gets a JobContext to report progress and to ask
// whether the user cancelled; it returns nothing on success or one PrinterError.
// Everything the window sees of the job (progress, success, the failure) arrives on the
// receiver's thread, in order.

#include <QString>

#include <functional>
#include <optional>

/// Why a job did not succeed, shown by the window in one place.
struct PrinterError {
    QString message;
    /// The transport's result of the failed call (0 when the failure was not the link's).
    int transportResult = 0;
    /// The user cancelled the job; the port was closed.
    bool cancelled = false;
};

/// What a running job may ask and tell; handed to the body on the printer thread.
class JobContext
{
public:
    virtual ~JobContext() = default;
    /// True once the user asked to cancel; the body stops at the next exchange or packet.
    virtual bool cancelled() const = 0;
    /// Queued to the receiver, in order; `total` 0 when the length is not known.
    virtual void progress(int done, int total, const QString &text = {}) = 0;
};

/// The body's result: empty on success.
using JobResult = std::optional<PrinterError>;

struct PrinterJob {
    /// Names the job in the debug log and in the window's progress line.
    QString name;
    /// Runs on the printer thread.
    std::function<JobResult(JobContext &)> run;

    // On the receiver's thread, skipped when the receiver is gone.
    std::function<void(int done, int total, const QString &text)> progress;
    std::function<void()> succeeded;
    /// The failure after the window has shown it (a cancelled job included).
    std::function<void(const PrinterError &)> failed;
    /// Runs after succeeded or failed, whatever the end (restore controls).
    std::function<void()> finished;

    /// A long job: the window shows its progress bar and a Cancel button.
    bool longJob = false;
    /// Waits behind the running job instead of being refused.
    bool queueWhenBusy = false;
};
