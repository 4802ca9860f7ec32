#include "console/TestLog.h"

#include "app/AppContext.h"
#include "app/DebugLog.h"
#include "app/TGlobalVar.h"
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

} // namespace

void SetTestLogSink(TestLogSink newSink)
{
    QMutexLocker lock(&sinkLock());
    sink() = std::move(newSink);
}

void WriteTestLogLine(const QString &text)
{
    if (!GlobalVar() || !GlobalVar()->DebugMode())
        return;
    // A Wi-Fi key or Bluetooth PIN being written right now never shows in the clear.
    const QString line =
        TDebugLog::LineFor(QDateTime::currentDateTime(), MaskSecrets(text)).chopped(2); // no CR LF
    QMutexLocker lock(&sinkLock());
    if (sink())
        sink()(line);
}
