/*
 * Runs printer jobs one at a time on a thread of their own and carries their progress and their
 * end back to the runner's thread. Start either launches a job, queues it or refuses it. launch
 * posts the body to the worker object on the printer thread. There it runs with a RunContext,
 * turns a met cancel into a cancel failure after closing the port, takes a snapshot and posts
 * finish back through the Mailbox. finish clears m_running, emits the signals, hands the job's
 * callbacks to the receiver's thread and then starts the next queued job. Request posts to the
 * same worker, so it runs in order with the bodies already posted.
 */
#include "base/PrinterJobs.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>

#include <mutex>
#include <vector>

namespace
{
Q_LOGGING_CATEGORY(lcJobs, "vexel.jobs", QtInfoMsg)
std::atomic<int> abandonedThreads{0};

/// Printer threads that did not stop in time, with their workers: they run on to the
/// process's end and stay reachable here instead of being lost.
void keepAbandoned(QObject *thread, QObject *worker)
{
    static std::mutex lock;
    // Allocated and never freed, so the list and the objects it holds stay reachable even while
    // static objects are destroyed at exit.
    static auto *kept = new std::vector<QObject *>;
    const std::lock_guard guard(lock);
    kept->push_back(thread);
    kept->push_back(worker);
}
} // namespace

/// The way back from the printer thread: closed when the runner ends, so a job that
/// outlives it reports to nobody instead of to a freed object.
struct PrinterJobs::Mailbox {
    std::mutex mutex;
    PrinterJobs *runner = nullptr;

    // Posting under the mutex means close() waits for a post in progress, and once close() returns
    // nothing more is queued to the runner.
    void post(std::function<void(PrinterJobs &)> call)
    {
        std::lock_guard lock(mutex);
        // Closed by Shutdown: reports from a job that outlived the runner are dropped here.
        if (!runner)
            return;
        PrinterJobs *target = runner;
        // Events posted to an object are dropped when it is destroyed.
        QMetaObject::invokeMethod(
            target, [target, call = std::move(call)] { call(*target); }, Qt::QueuedConnection);
    }
    void close()
    {
        std::lock_guard lock(mutex);
        runner = nullptr;
    }
};

// Shared by the runner and the lambda on the printer thread. `cancel` is set on the runner's
// thread by Cancel and read on the printer thread, hence atomic. `receiver` turns null once the
// receiver is destroyed.
struct PrinterJobs::Running {
    PrinterJob job;
    QPointer<QObject> receiver;
    std::atomic<bool> cancel{false};
};

namespace
{
/// Calls `fn` on the receiver's thread, and only while the receiver lives.
void deliver(const QPointer<QObject> &receiver, std::function<void()> fn)
{
    if (!receiver || !fn)
        return;
    // On the receiver's own thread the callback runs at once, inside the caller. On another thread
    // it is queued there.
    if (receiver->thread() == QThread::currentThread())
        fn();
    else
        QMetaObject::invokeMethod(receiver.data(), std::move(fn), Qt::QueuedConnection);
}

/// The context a body runs with; lives on the printer thread for the body's run.
class RunContext : public JobContext
{
public:
    RunContext(std::atomic<bool> &cancel, std::function<void(int, int, const QString &)> report)
        : m_cancel(cancel), m_report(std::move(report))
    {
    }
    bool cancelled() const override
    {
        // Latches: once a cancel or Shutdown's interruption request is seen, every later call
        // answers true. The flag is only touched on the printer thread.
        if (m_cancel.load() || QThread::currentThread()->isInterruptionRequested())
            m_sawCancel = true;
        return m_sawCancel;
    }
    void progress(int done, int total, const QString &text) override { m_report(done, total, text); }
    bool sawCancel() const { return m_sawCancel; }

private:
    std::atomic<bool> &m_cancel;
    std::function<void(int, int, const QString &)> m_report;
    mutable bool m_sawCancel = false;
};
} // namespace

// The thread and the worker have no parent. The worker lives on the printer thread, and every body
// and request is queued to it, so they run there one after another.
PrinterJobs::PrinterJobs(QObject *parent) : QObject(parent), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->runner = this;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("printer"));
    m_worker = new QObject;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

PrinterJobs::~PrinterJobs()
{
    Shutdown();
}

QString PrinterJobs::text(const char *key) const
{
    // Without a text function the key comes back as it is, e.g. "Lang_Job_Busy".
    const QString k = QLatin1String(key);
    return m_text ? m_text(k) : k;
}

QString PrinterJobs::RunningName() const
{
    return m_running ? m_running->job.name : QString();
}

bool PrinterJobs::Start(PrinterJob job, QObject *receiver)
{
    // After Shutdown every job is refused, queued ones included.
    if (m_shutDown)
        return false;
    if (m_running) {
        if (job.queueWhenBusy) {
            // Counts as started: true is returned. The receiver is kept as a QPointer, and a
            // queued job whose receiver is gone by its turn is dropped.
            m_queue.append(Queued{std::move(job), receiver});
            emit notice(text("Lang_Job_Queued"));
            return true;
        }
        qCInfo(lcJobs) << "refused" << job.name << "while" << m_running->job.name << "runs";
        emit notice(text("Lang_Job_Busy"));
        return false;
    }
    launch(std::move(job), receiver);
    return true;
}

bool PrinterJobs::Run(std::function<void()> fn, QObject *receiver, std::function<void()> done,
                      const QString &name)
{
    PrinterJob job;
    // The body always succeeds. `done` becomes `finished`, so it runs whatever the end, a cancel
    // included.
    job.name = name.isEmpty() ? QStringLiteral("exchange") : name;
    job.run = [fn = std::move(fn)](JobContext &) -> JobResult {
        if (fn)
            fn();
        return {};
    };
    job.finished = std::move(done);
    return Start(std::move(job), receiver);
}

void PrinterJobs::launch(PrinterJob job, QObject *receiver)
{
    auto running = std::make_shared<Running>();
    running->job = std::move(job);
    running->receiver = receiver;
    // Set before the body is posted, so Busy() is true at once and a second Start is queued or
    // refused.
    m_running = running;
    setBusy(true);
    qCDebug(lcJobs) << "start" << running->job.name;
    emit jobStarted(running->job.name, running->job.longJob);

    // The closer, taker, explainer and cancel text are copied now, so Set... calls made later
    // affect only later jobs.
    QMetaObject::invokeMethod(
        m_worker,
        [running, box = m_mailbox, close = m_closePort, take = m_takeSnapshot, explain = m_explain,
         cancelText = text("Lang_Job_Cancelled")] {
            RunContext context(running->cancel, [running, box](int done, int total, const QString &text) {
                box->post([running, done, total, text](PrinterJobs &self) {
                    self.reportProgress(running, done, total, text);
                });
            });
            JobResult result;
            // A cancel already asked for before the body began skips the body entirely.
            if (!context.cancelled() && running->job.run)
                result = running->job.run(context);
            // A job that met the cancel (or failed after it) ends with the port closed.
            if (running->cancel.load() && (context.sawCancel() || result)) {
                if (close)
                    close();
                result = PrinterError{cancelText, 0, true};
            }
            // The explainer may edit the failure; it never sees a cancel.
            if (result && !result->cancelled && explain)
                explain(*result);
            const PrinterSnapshot snapshot = take ? take() : PrinterSnapshot{};
            // The snapshot travels with the end, so m_snapshot is current before finish emits
            // anything.
            box->post([running, result, snapshot](PrinterJobs &self) {
                self.m_snapshot = snapshot;
                self.finish(running, result);
            });
        },
        Qt::QueuedConnection);
}

void PrinterJobs::reportProgress(const std::shared_ptr<Running> &running, int done, int total,
                                 const QString &text)
{
    // Progress from a job that is no longer the running one is dropped.
    if (m_running != running)
        return;
    emit jobProgress(done, total, text);
    if (running->job.progress)
        deliver(running->receiver,
                [running, done, total, text] { running->job.progress(done, total, text); });
}

void PrinterJobs::finish(const std::shared_ptr<Running> &running, const JobResult &result)
{
    if (m_running != running)
        return;
    // Cleared before any callback, so a callback that calls Start launches at once instead of
    // being refused. The order is jobFailed, jobEnded, failed or succeeded, then finished.
    m_running.reset();
    const PrinterJob &job = running->job;
    qCDebug(lcJobs) << "end" << job.name << (result ? result->message : QStringLiteral("ok"));
    if (result)
        emit jobFailed(*result);
    emit jobEnded(job.name);
    // The job's own end may start the next job itself.
    if (result && job.failed)
        deliver(running->receiver, [running, error = *result] { running->job.failed(error); });
    else if (!result && job.succeeded)
        deliver(running->receiver, job.succeeded);
    deliver(running->receiver, job.finished);
    // A callback run in place may already have launched a job. The queue waits then, and busy
    // stays true without a change signal.
    if (!m_running)
        startNextQueued();
    if (!m_running)
        setBusy(false);
}

void PrinterJobs::setBusy(bool busy)
{
    // One change per stretch of work: a queued job that follows at once keeps it busy.
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void PrinterJobs::startNextQueued()
{
    // Skips queued jobs whose receiver is gone. Launching one sets m_running and ends the loop.
    while (!m_running && !m_queue.isEmpty()) {
        Queued next = m_queue.takeFirst();
        if (next.receiver)
            launch(std::move(next.job), next.receiver);
    }
}

// Not a job: no busy state and no signals. `applied` is dropped once the mailbox is closed.
void PrinterJobs::Request(std::function<void()> change, std::function<void()> applied)
{
    if (m_shutDown)
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [change = std::move(change), applied = std::move(applied), box = m_mailbox, take = m_takeSnapshot] {
            if (change)
                change();
            const PrinterSnapshot snapshot = take ? take() : PrinterSnapshot{};
            box->post([snapshot, applied](PrinterJobs &self) {
                self.m_snapshot = snapshot;
                if (applied)
                    applied();
            });
        },
        Qt::QueuedConnection);
}

void PrinterJobs::Cancel()
{
    if (m_running)
        m_running->cancel = true;
    // Queued jobs are dropped without any of their callbacks running.
    m_queue.clear();
}

bool PrinterJobs::Shutdown(std::chrono::milliseconds deadline)
{
    // A second call only repeats whether the thread ended.
    if (m_shutDown)
        return m_threadEnded;
    m_shutDown = true;
    Cancel();
    m_mailbox->close();
    // The interruption reaches a body through RunContext::cancelled even between cancel checks of
    // the atomic flag.
    m_thread->requestInterruption();
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(deadline.count()))) {
        delete m_thread;
        m_thread = nullptr;
        m_threadEnded = true;
        return true;
    }
    // Destroying a running thread would abort the program: leave it to the process's
    // end. It reports to nobody (the mailbox is closed).
    qCWarning(lcJobs) << "the printer thread did not stop within" << deadline.count() << "ms";
    ++abandonedThreads;
    keepAbandoned(m_thread, m_worker);
    // Both pointers are cleared so this object never touches the abandoned pair again;
    // keepAbandoned holds them.
    m_thread = nullptr;
    m_worker = nullptr;
    return false;
}

int PrinterJobs::AbandonedThreads()
{
    return abandonedThreads.load();
}
