/*
 * Runs jobs on one worker object that lives in a dedicated thread and posts results back through
 * queued calls. A pending counter drives the busy signal.
 */
#include "app/PrinterThread.h"

PrinterThread::PrinterThread(QObject *parent) : QObject(parent), m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("printer"));
    m_worker->moveToThread(&m_thread);
    // The worker is deleted in its own thread once the thread's event loop ends.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

PrinterThread::~PrinterThread()
{
    m_thread.quit();
    m_thread.wait();
}

void PrinterThread::run(QObject *receiver, std::function<void()> job, std::function<void()> done)
{
    QPointer<QObject> guard(receiver);
    post([this, guard, job = std::move(job), done = std::move(done)] {
        job();
        deliver(guard, done ? done : [] {});
    });
}

void PrinterThread::post(std::function<void()> task)
{
    // Only the change from zero pending jobs emits busy true.
    if (m_pending.fetch_add(1) == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(m_worker, std::move(task), Qt::QueuedConnection);
}

void PrinterThread::deliver(const QPointer<QObject> &receiver, std::function<void()> done)
{
    // When the receiver is gone, the delivery runs on this object instead, so the counter is still
    // decremented.
    QObject *target = receiver ? receiver.data() : this;
    QMetaObject::invokeMethod(
        target,
        [this, receiver, target, done = std::move(done)] {
            if (receiver || target == this)
                done();
            // The delivery that brings the count back to zero emits busy false.
            if (m_pending.fetch_sub(1) == 1)
                emit busyChanged(false);
        },
        Qt::QueuedConnection);
}
