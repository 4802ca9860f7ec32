#pragma once
// The printer thread: every printer exchange a window starts runs here as a
// PrinterJob, one at a time, so the user-interface thread never waits on the printer.
// The thread owns the command layer and the device object while it runs: a window
// changes their settings through Request(), which runs between jobs, and reads them
// through the snapshot taken after each job.
//
// A second job while one runs is queued (PrinterJob::queueWhenBusy) or refused, and
// either way `notice` says so. A failure is announced once through `jobFailed`; a
// cancelled job ends with the port closed (the closer set by the window) and fails
// with the cancel text. The runner's end asks the running job to stop and waits a
// bounded time; a job that does not stop is left to the process's end.

#include "base/PrinterJob.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

/// What a window may know of the printer's state, copied on the printer thread.
struct PrinterSnapshot {
    QString portSetting;
    bool portOpen = false;
    int protocolGeneration = 0;
};

class PrinterJobs : public QObject
{
    Q_OBJECT
public:
    /// How long the end of the runner waits for a job that was asked to stop.
    static constexpr std::chrono::milliseconds DefaultQuitDeadline{3000};

    explicit PrinterJobs(QObject *parent = nullptr);
    ~PrinterJobs() override;

    /// Starts `job` (its results go to `receiver`'s thread while it lives). False when
    /// it was refused because another job runs; `notice` then says why.
    bool Start(PrinterJob job, QObject *receiver);
    /// A short exchange without a failure value: `fn` on the printer thread, then `done`
    /// on the receiver's thread. Refused like Start.
    bool Run(std::function<void()> fn, QObject *receiver, std::function<void()> done,
             const QString &name = {});
    /// Runs `change` on the printer thread after the running job and before the next
    /// one (at once when idle): the way a window changes the printer's settings.
    /// `applied` runs on this object's thread afterwards, with the snapshot taken.
    void Request(std::function<void()> change, std::function<void()> applied = {});
    /// Asks the running job to stop at its next exchange or packet.
    void Cancel();

    bool Busy() const { return m_running != nullptr; }
    /// The name of the running job, empty when idle.
    QString RunningName() const;
    /// The state after the last job or request.
    const PrinterSnapshot &Snapshot() const { return m_snapshot; }

    /// Run on the printer thread: closes the port after a cancelled job, and copies the
    /// printer's state after each job and request.
    void SetPortCloser(std::function<void()> close) { m_closePort = std::move(close); }
    /// Run on the printer thread with each failure (not a cancel) before it is shown: may
    /// add why it happened (a port that does not open).
    void SetFailureExplainer(std::function<void(PrinterError &)> explain) { m_explain = std::move(explain); }
    void SetSnapshotTaker(std::function<PrinterSnapshot()> take) { m_takeSnapshot = std::move(take); }
    /// The texts of the runner's own notices (language lookup); keys pass through without it.
    void SetTexts(std::function<QString(const QString &)> text) { m_text = std::move(text); }

    /// Cancels the running job, drops the queued ones and waits at most `deadline` for
    /// the printer thread. False when the thread is still busy: it is then left running
    /// (never destroyed under a job) until the process ends.
    bool Shutdown(std::chrono::milliseconds deadline = DefaultQuitDeadline);
    /// Printer threads left running by a Shutdown that ran out of time (process-wide).
    static int AbandonedThreads();

signals:
    void busyChanged(bool busy);
    void jobStarted(const QString &name, bool longJob);
    void jobProgress(int done, int total, const QString &text);
    /// Once per failed job, before the job's own `failed`: the window shows it.
    void jobFailed(const PrinterError &error);
    void jobEnded(const QString &name);
    /// A job was refused or queued: the reason, for the status line.
    void notice(const QString &text);

private:
    struct Running;
    struct Mailbox;
    struct Queued {
        PrinterJob job;
        QPointer<QObject> receiver;
    };

    QString text(const char *key) const;
    void launch(PrinterJob job, QObject *receiver);
    void reportProgress(const std::shared_ptr<Running> &running, int done, int total, const QString &text);
    void finish(const std::shared_ptr<Running> &running, const JobResult &result);
    void startNextQueued();
    void setBusy(bool busy);

    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    std::shared_ptr<Mailbox> m_mailbox;
    std::shared_ptr<Running> m_running;
    QList<Queued> m_queue;
    PrinterSnapshot m_snapshot;
    std::function<void()> m_closePort;
    std::function<void(PrinterError &)> m_explain;
    std::function<PrinterSnapshot()> m_takeSnapshot;
    std::function<QString(const QString &)> m_text;
    bool m_busy = false;
    bool m_shutDown = false;
    bool m_threadEnded = false;
};
