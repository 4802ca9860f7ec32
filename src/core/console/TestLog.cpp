/*
 * Routes test-log lines to a registered sink. The debug-mode check and the sink are function-local
 * statics guarded by one mutex. WriteTestLogLine checks the mode under the lock, builds the
 * masked, timestamped line without holding it, then calls the sink under the lock again.
 */
#include "console/TestLog.h"

#include "base/DebugLog.h"
#include "link/WireSecrets.h"

#include <QDateTime>
#include <QMutex>

namespace
{

QMutex &sinkLock()
{
    static QMutex lock;
    return lock;
}

TestLogSink &sink()
{
    static TestLogSink current;
    return current;
}

std::function<bool()> &debugModeOn()
{
    static std::function<bool()> current;
    return current;
}

} // namespace

void SetTestLogDebugMode(std::function<bool()> isOn)
{
    QMutexLocker lock(&sinkLock());
    debugModeOn() = std::move(isOn);
}

void SetTestLogSink(TestLogSink newSink)
{
    QMutexLocker lock(&sinkLock());
    sink() = std::move(newSink);
}

void WriteTestLogLine(const QString &text)
{
    {
        QMutexLocker lock(&sinkLock());
        // A check that was never set counts as off.
        if (!debugModeOn() || !debugModeOn()())
            return;
    }
    // A Wi-Fi key or Bluetooth PIN being written right now never shows in the clear.
    const QString line =
        TDebugLog::LineFor(QDateTime::currentDateTime(), MaskSecrets(text)).chopped(2); // no CR LF
    QMutexLocker lock(&sinkLock());
    if (sink())
        sink()(line);
}
