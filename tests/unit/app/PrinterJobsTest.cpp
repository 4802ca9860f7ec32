// A printer job runs off the window's thread, one at a time, and reports back on it.
#include "base/PrinterJobs.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PrinterJobs, RunsOneJobOffTheCallersThreadAndReportsBackOnIt)
{
    PrinterJobs jobs;
    QObject receiver;
    QList<bool> busy;
    QObject::connect(&jobs, &PrinterJobs::busyChanged, &receiver, [&](bool b) { busy.append(b); });
    const Qt::HANDLE caller = QThread::currentThreadId();
    Qt::HANDLE jobThread = nullptr;
    Qt::HANDLE doneThread = nullptr;
    QEventLoop loop;
    ASSERT_TRUE(jobs.Run([&] { jobThread = QThread::currentThreadId(); }, &receiver, [&] {
        doneThread = QThread::currentThreadId();
        loop.quit();
    }));
    EXPECT_FALSE(jobs.Run([] {}, &receiver, [] {})) << "a second exchange waits for the first";
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // hang guard only
    loop.exec();
    EXPECT_NE(jobThread, caller);
    EXPECT_EQ(doneThread, caller);
    EXPECT_FALSE(jobs.Busy());
    EXPECT_EQ(busy, (QList<bool>{true, false}));
}
