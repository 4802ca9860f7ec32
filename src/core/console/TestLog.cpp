#include "console/TestLog.h"

#include "app/AppContext.h"
#include "app/DebugLog.h"
#include "app/TGlobalVar.h"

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
    QMutexLocker lock(&sinkLock());
    if (sink())
        sink()(TDebugLog::LineFor(QDateTime::currentDateTime(), text).chopped(2)); // without its CR LF
}
