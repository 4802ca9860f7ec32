#pragma once
// The printer thread: every printer exchange a window starts runs here, one at a
// time, so the user-interface thread never waits on the printer. A job runs on the
// printer thread; its `done` part runs afterwards on the thread of `receiver`
// (queued), unless the receiver is gone by then. A job that runs until told to stop
// also ends when its thread is asked to (QThread::isInterruptionRequested), as it is
// when the runner goes away.

#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>

class PrinterJobs : public QObject
{
    Q_OBJECT
public:
    explicit PrinterJobs(QObject *parent = nullptr);
    ~PrinterJobs() override;

    /// False (and nothing runs) while another job is under way.
    bool Run(std::function<void()> job, QObject *receiver, std::function<void()> done);
    bool Busy() const { return m_busy; }

signals:
    void busyChanged(bool busy);

private:
    QThread m_thread;
    QObject *m_worker = nullptr;
    bool m_busy = false;
};
