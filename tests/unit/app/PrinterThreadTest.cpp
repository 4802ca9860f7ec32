// Jobs run off the caller's thread, one after another, results come back on it.
#include "app/PrinterThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

TEST(PrinterThread, RunsJobsInOrderOffTheCallersThreadAndDeliversResultsBack)
{
    PrinterThread printer;
    QObject receiver;
    QList<int> order;
    QList<bool> busy;
    QObject::connect(&printer, &PrinterThread::busyChanged, &receiver, [&](bool b) { busy.append(b); });
    Qt::HANDLE caller = QThread::currentThreadId();
    Qt::HANDLE jobThread = nullptr;
    QEventLoop loop;
    for (int i = 0; i < 3; ++i) {
        // run<int> takes the receiver, a body for the printer thread and a callback that gets the
        // body's result on the receiver's thread.
        printer.run<int>(
            &receiver,
            [&jobThread, i] {
                jobThread = QThread::currentThreadId();
                // Results 0, 10 and 20 let the order check tell the three jobs apart.
                return i * 10;
            },
            [&, i](int result) {
                EXPECT_EQ(QThread::currentThreadId(), caller);
                order.append(result);
                if (i == 2)
                    loop.quit();
            });
    }
    // Checked right after queueing, before any result has been delivered.
    EXPECT_TRUE(printer.isBusy());
    // If results stop arriving, the loop ends after 10 seconds and the order check fails.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit); // hang guard only
    loop.exec();
    EXPECT_EQ(order, (QList<int>{0, 10, 20}));
    EXPECT_NE(jobThread, caller);
    // The busy-false signal may still be queued after the last result; processing events delivers
    // it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(printer.isBusy());
    // Busy turns on once and off once for all three jobs together, not once per job.
    EXPECT_EQ(busy, (QList<bool>{true, false}));
}
