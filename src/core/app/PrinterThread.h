#pragma once
// The one thread that talks to the printer. Windows hand it a job (a printer
// exchange with its pauses) and get the result back on their own thread, so the
// window stays responsive while the printer is slow and only one exchange is ever
// under way.

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>

class PrinterThread : public QObject
{
    Q_OBJECT
public:
    explicit PrinterThread(QObject *parent = nullptr);
    ~PrinterThread() override;

    /// True from the moment a job is handed over until its result was delivered.
    bool isBusy() const { return m_pending.load() > 0; }

    /// Runs `job` on the printer thread, then `done(result)` on `receiver`'s thread
    /// (dropped when the receiver is gone by then).
    template <typename Result>
    void run(QObject *receiver, std::function<Result()> job, std::function<void(Result)> done)
    {
        QPointer<QObject> guard(receiver);
        post([this, guard, job = std::move(job), done = std::move(done)] {
            Result result = job();
            deliver(guard, [done, result] { done(result); });
        });
    }
    /// Runs `job` on the printer thread, then `done` on `receiver`'s thread.
    void run(QObject *receiver, std::function<void()> job, std::function<void()> done = {});

signals:
    void busyChanged(bool busy);

private:
    void post(std::function<void()> task);
    void deliver(const QPointer<QObject> &receiver, std::function<void()> done);

    QThread m_thread;
    QObject *m_worker = nullptr;
    std::atomic<int> m_pending{0};
};
