/*
 * Installs a Qt message handler that copies messages from categories starting with "vexel." into
 * the log's local writer. Every message then goes on to the handler that was installed before. The
 * destructor restores that handler. The state is file-static, so only one sink is active at a
 * time.
 */
#include "base/DebugLogSink.h"

#include "base/DebugLog.h"

#include <QtGlobal>

#include <atomic>
#include <cstring>

namespace
{
std::atomic<TDebugLog *> sinkLog{nullptr};
QtMessageHandler previousHandler = nullptr;

void forward(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    TDebugLog *log = sinkLog.load();
    // Compares just the six-character prefix "vexel." and uses WriteLineLocal, so no lock file is
    // taken inside a message handler.
    if (log && context.category && std::strncmp(context.category, "vexel.", 6) == 0)
        log->WriteLineLocal(QLatin1String(context.category) + QStringLiteral(": ") + message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

DebugLogSink::DebugLogSink(TDebugLog *log)
{
    sinkLog.store(log);
    previousHandler = qInstallMessageHandler(forward);
}

DebugLogSink::~DebugLogSink()
{
    sinkLog.store(nullptr);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
