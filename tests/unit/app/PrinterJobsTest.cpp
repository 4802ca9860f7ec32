// The printer thread's runner: one job at a time, progress and results on the
// receiver's thread, cancel with the port closed, refusal with a reason, a bounded end.
#include "base/PrinterJobs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>

namespace
{

/// Lets the receiver's thread handle what the printer thread sent until `done` holds
/// (a hang guard, not a timing check).
template <typename Pred> bool waitUntil(Pred done)
{
    // A 20-second limit; on expiry the caller gets false instead of a hang.
    QDeadlineTimer guard(20000);
    while (!done()) {
        if (guard.hasExpired())
            return false;
        // Queued signals from the printer thread are delivered only while this thread processes
        // events.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

/// A runner with a port closer that counts, and what its signals said.
class PrinterJobsTest : public ::testing::Test
{
protected:
    PrinterJobsTest()
    {
        // Counts port closes; the tests expect a close only for a cancelled or stopped job.
        jobs.SetPortCloser([this] { ++closes; });
        // Connected through receiver, so the lambdas run on the test's thread when events are
        // processed.
        QObject::connect(&jobs, &PrinterJobs::jobFailed, &receiver,
                         [this](const PrinterError &e) { shownFailures.append(e); });
        QObject::connect(&jobs, &PrinterJobs::notice, &receiver,
                         [this](const QString &t) { notices.append(t); });
    }
    bool idle()
    {
        // Events are pumped while Busy is polled, so queued deliveries arrive before idle returns
        // true.
        return waitUntil([this] { return !jobs.Busy(); });
    }

    PrinterJobs jobs;
    QObject receiver;
    std::atomic<int> closes{0};
    QList<PrinterError> shownFailures;
    QStringList notices;
};

TEST_F(PrinterJobsTest, ProgressArrivesInOrderOnTheReceiversThreadThenOneSuccess)
{
    // Kept to compare with the threads the job body and the progress callback run on.
    const Qt::HANDLE caller = QThread::currentThreadId();
    Qt::HANDLE bodyThread = nullptr;
    QList<int> steps;
    bool progressOnCaller = true;
    int successes = 0;
    PrinterJob job;
    job.name = QStringLiteral("steps");
    // The body reports 50 progress steps and returns an empty result, which the runner treats as
    // success.
    job.run = [&](JobContext &context) -> JobResult {
        bodyThread = QThread::currentThreadId();
        for (int i = 1; i <= 50; ++i)
            context.progress(i, 50, QString::number(i));
        return {};
    };
    job.progress = [&](int done, int total, const QString &text) {
        // Stays true only if every progress call ran on the test's thread.
        progressOnCaller = progressOnCaller && QThread::currentThreadId() == caller;
        EXPECT_EQ(total, 50);
        EXPECT_EQ(text, QString::number(done));
        steps.append(done);
    };
    job.succeeded = [&] { ++successes; };
    job.failed = [](const PrinterError &) { ADD_FAILURE() << "no failure expected"; };
    ASSERT_TRUE(jobs.Start(job, &receiver));
    ASSERT_TRUE(idle());
    EXPECT_NE(bodyThread, caller);
    EXPECT_TRUE(progressOnCaller);
    // All 50 steps arrive, none merged or dropped, in the order 1 to 50.
    ASSERT_EQ(steps.size(), 50);
    for (int i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], i + 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(shownFailures.isEmpty());
    EXPECT_EQ(closes, 0) << "the closer is for cancelled jobs only";
}

TEST_F(PrinterJobsTest, AFailureReachesTheWindowOnceAndTheJobsHandlerOnce)
{
    QList<PrinterError> handled;
    bool succeeded = false;
    int finished = 0;
    PrinterJob job;
    // Returning a PrinterError marks the job failed; -3 travels through as the transport result.
    job.run = [](JobContext &) -> JobResult { return PrinterError{QStringLiteral("no answer"), -3}; };
    job.failed = [&](const PrinterError &e) { handled.append(e); };
    job.succeeded = [&] { succeeded = true; };
    job.finished = [&] { ++finished; };
    ASSERT_TRUE(jobs.Start(job, &receiver));
    ASSERT_TRUE(idle());
    // The failure reaches both the jobFailed signal and the job's own handler, once each.
    ASSERT_EQ(shownFailures.size(), 1);
    EXPECT_EQ(shownFailures[0].message, QStringLiteral("no answer"));
    EXPECT_EQ(shownFailures[0].transportResult, -3);
    EXPECT_FALSE(shownFailures[0].cancelled);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_EQ(handled[0].transportResult, -3);
    EXPECT_FALSE(succeeded);
    // finished runs once even when the job fails.
    EXPECT_EQ(finished, 1);
}

// The body runs steps until it is cancelled; the cancel comes between two steps.
TEST_F(PrinterJobsTest, CancelBetweenStepsStopsTheJobAndClosesThePort)
{
    // stepped tells the test a step ran; proceed lets the body go on, so the cancel falls between
    // the first and second steps.
    QSemaphore stepped;
    QSemaphore proceed;
    std::atomic<int> stepsRun{0};
    QList<PrinterError> handled;
    PrinterJob job;
    job.longJob = true;
    job.run = [&](JobContext &context) -> JobResult {
        for (int i = 0; i < 100; ++i) {
            // The flag is checked before each step; after the cancel the body returns an empty
            // result, yet the runner still reports the job as cancelled.
            if (context.cancelled())
                return {};
            ++stepsRun;
            stepped.release();
            proceed.acquire();
        }
        return {};
    };
    job.failed = [&](const PrinterError &e) { handled.append(e); };
    job.succeeded = [] { ADD_FAILURE() << "a cancelled job does not succeed"; };
    ASSERT_TRUE(jobs.Start(job, &receiver));
    // Waits up to 20 seconds for the first step before cancelling.
    ASSERT_TRUE(stepped.tryAcquire(1, 20000));
    jobs.Cancel();
    // Released only after Cancel, so the body's next check already sees the cancel.
    proceed.release();
    ASSERT_TRUE(idle());
    EXPECT_EQ(stepsRun, 1) << "no step after the cancel";
    // The cancelled job has its port closed exactly once.
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled[0].cancelled);
    EXPECT_FALSE(handled[0].message.isEmpty()) << "the cancel says so";
    EXPECT_EQ(shownFailures.size(), 1);
}

TEST_F(PrinterJobsTest, ASecondJobIsRefusedWithItsReasonOrQueuedBehindTheFirst)
{
    QSemaphore release;
    QStringList order;
    auto job = [&](const QString &name, bool queue, bool block) {
        PrinterJob j;
        j.name = name;
        j.queueWhenBusy = queue;
        // A blocking job waits on the shared semaphore, keeping the first job running while more
        // are started.
        j.run = [&release, block](JobContext &) -> JobResult {
            if (block)
                release.acquire();
            return {};
        };
        j.succeeded = [&order, name] { order.append(name); };
        return j;
    };
    // Texts are looked up by key; the fake prepends "text of " so each notice shows which key was
    // used.
    jobs.SetTexts([](const QString &key) { return QStringLiteral("text of ") + key; });
    ASSERT_TRUE(jobs.Start(job(QStringLiteral("read"), false, true), &receiver));
    EXPECT_EQ(jobs.RunningName(), QStringLiteral("read"));

    // Without queueWhenBusy a second job is refused and a notice with the busy text is sent.
    EXPECT_FALSE(jobs.Start(job(QStringLiteral("click"), false, false), &receiver));
    ASSERT_EQ(notices.size(), 1) << "never silently";
    EXPECT_EQ(notices[0], QStringLiteral("text of Lang_Job_Busy"));

    // With queueWhenBusy the job is accepted behind the running one and a queued notice is sent.
    EXPECT_TRUE(jobs.Start(job(QStringLiteral("connect"), true, false), &receiver));
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1], QStringLiteral("text of Lang_Job_Queued"));

    QList<bool> busy;
    // Connected only now, so only changes after this point are recorded.
    QObject::connect(&jobs, &PrinterJobs::busyChanged, &receiver, [&](bool b) { busy.append(b); });
    release.release();
    ASSERT_TRUE(idle());
    EXPECT_EQ(order, (QStringList{QStringLiteral("read"), QStringLiteral("connect")}));
    // A single false arrives: busy does not drop between the first job and the queued one.
    EXPECT_EQ(busy, QList<bool>{false}) << "busy until the queued job has ended too";
}

TEST_F(PrinterJobsTest, AReceiverThatGoesAwayMidJobGetsNothingAndTheRunnerGoesOn)
{
    QSemaphore started;
    QSemaphore release;
    bool called = false;
    // Owned here so the test can destroy the receiver while the job runs.
    auto gone = std::make_unique<QObject>();
    PrinterJob job;
    job.run = [&](JobContext &context) -> JobResult {
        started.release();
        release.acquire();
        context.progress(1, 2);
        return PrinterError{QStringLiteral("failed late")};
    };
    job.progress = [&](int, int, const QString &) { called = true; };
    job.failed = [&](const PrinterError &) { called = true; };
    job.finished = [&] { called = true; };
    ASSERT_TRUE(jobs.Start(job, gone.get()));
    ASSERT_TRUE(started.tryAcquire(1, 20000));
    // Destroyed after the body started and before it reports, so its progress, failure and
    // finished callbacks must not run.
    gone.reset();
    release.release();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(called);
    // A plain function run afterwards shows the runner still accepts work.
    EXPECT_TRUE(jobs.Run([] {}, &receiver, {})) << "the runner takes the next job";
    ASSERT_TRUE(idle());
}

TEST_F(PrinterJobsTest, ARequestMadeWhileAJobRunsTakesEffectForTheNextJobOnly)
{
    // Read and written only on the printer thread, so the test needs no lock for it.
    QString setting = QStringLiteral("NET,10.0.0.1,9100"); // touched on the printer thread only
    QSemaphore started;
    QSemaphore release;
    QStringList seen;
    PrinterJob first;
    first.run = [&](JobContext &) -> JobResult {
        seen.append(setting);
        started.release();
        release.acquire();
        seen.append(setting);
        return {};
    };
    ASSERT_TRUE(jobs.Start(first, &receiver));
    ASSERT_TRUE(started.tryAcquire(1, 20000));
    // The request is queued while the first job waits, so that job reads the old value both times.
    jobs.Request([&] { setting = QStringLiteral("NET,10.0.0.2,9100"); });
    release.release();
    ASSERT_TRUE(idle());
    // The next job runs after the request and sees the changed setting.
    ASSERT_TRUE(jobs.Run([&] { seen.append(setting); }, &receiver, {}));
    ASSERT_TRUE(idle());
    EXPECT_EQ(seen, (QStringList{QStringLiteral("NET,10.0.0.1,9100"), QStringLiteral("NET,10.0.0.1,9100"),
                                 QStringLiteral("NET,10.0.0.2,9100")}));
}

// The end of the runner cancels the running job; one that never looks is left behind
// instead of holding the program's end for ever.
TEST(PrinterJobsEnd, QuittingCancelsTheJobAndNeverWaitsWithoutADeadline)
{
    // Declared outside both scopes so it outlives each runner.
    QObject receiver;
    {
        QSemaphore started;
        std::atomic<int> closes{0};
        PrinterJobs jobs;
        jobs.SetPortCloser([&] { ++closes; });
        PrinterJob job;
        job.run = [&](JobContext &context) -> JobResult {
            started.release();
            // Polls the cancel flag every 5 ms, so the cancel from Shutdown ends the body well
            // within the deadline.
            while (!context.cancelled())
                QThread::msleep(5);
            return {};
        };
        ASSERT_TRUE(jobs.Start(job, &receiver));
        ASSERT_TRUE(started.tryAcquire(1, 20000));
        // Shutdown cancels the running job and returns true when it ends within the deadline.
        EXPECT_TRUE(jobs.Shutdown(std::chrono::milliseconds(20000)));
        EXPECT_EQ(closes, 1) << "the stopped job leaves the port closed";
    }
    // Shared so the abandoned body still holds the semaphore after this scope ends.
    auto release = std::make_shared<QSemaphore>();
    // Read beforehand, so threads abandoned by other tests do not affect the check below.
    const int abandonedBefore = PrinterJobs::AbandonedThreads();
    {
        QSemaphore started;
        PrinterJobs jobs;
        PrinterJob deaf;
        deaf.run = [&started, release](JobContext &) -> JobResult {
            started.release();
            release->acquire(); // never looks at the cancel
            return {};
        };
        ASSERT_TRUE(jobs.Start(deaf, &receiver));
        ASSERT_TRUE(started.tryAcquire(1, 20000));
        // With a 50 ms deadline the blocked body cannot end, so Shutdown returns false.
        EXPECT_FALSE(jobs.Shutdown(std::chrono::milliseconds(50)));
    } // the runner is gone while its job still runs
    // Destroying the runner while its job still runs counts one more abandoned thread.
    EXPECT_EQ(PrinterJobs::AbandonedThreads(), abandonedBefore + 1);
    release->release(); // the left job ends and reports to nobody
    // Gives the left job time to end and any delivery it posts time to be handled before the test
    // returns.
    QThread::msleep(50);
    QCoreApplication::processEvents();
}

} // namespace
