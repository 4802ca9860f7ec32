#include "base/PrinterJobs.h"

PrinterJobs::PrinterJobs(QObject *parent) : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("printer"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

PrinterJobs::~PrinterJobs()
{
    // A job that waits for more work (a console cycle run) ends when asked to.
    m_thread.requestInterruption();
    m_thread.quit();
    m_thread.wait();
}

bool PrinterJobs::Run(std::function<void()> job, QObject *receiver, std::function<void()> done)
{
    if (m_busy)
        return false;
    m_busy = true;
    emit busyChanged(true);
    QPointer<QObject> target(receiver);
    QPointer<PrinterJobs> self(this);
    QMetaObject::invokeMethod(
        m_worker,
        [job = std::move(job), done = std::move(done), target, self]() {
            if (job)
                job();
            if (!self)
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [done, target, self]() {
                    self->m_busy = false;
                    emit self->busyChanged(false);
                    if (target && done)
                        done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return true;
}
