/*
 * Keeps one clock and a list of marks behind a single mutex, so marks can be made from any thread.
 */
#include "app/StartupTimeline.h"

#include <QElapsedTimer>
#include <QMutex>

Q_LOGGING_CATEGORY(lcStartup, "vexel.startup", QtWarningMsg)

namespace
{
QMutex lock;
QElapsedTimer startClock;
QList<StartupMark> marks;
} // namespace

void StartupTimeline::Begin()
{
    QMutexLocker locker(&lock);
    // Later calls keep the first start time.
    if (!startClock.isValid())
        startClock.start();
}

qint64 StartupTimeline::Elapsed()
{
    QMutexLocker locker(&lock);
    // Before Begin this is 0, so earlier marks record 0 ms.
    return startClock.isValid() ? startClock.elapsed() : 0;
}

void StartupTimeline::Mark(const QString &step)
{
    // Called before the lock is taken, because Elapsed locks the same non-recursive mutex itself.
    const qint64 ms = Elapsed();
    {
        QMutexLocker locker(&lock);
        marks.append({step, ms});
    }
    qCDebug(lcStartup).noquote() << ms << "ms" << step;
}

QList<StartupMark> StartupTimeline::Marks()
{
    QMutexLocker locker(&lock);
    return marks;
}
