#pragma once
// Where the start-up time goes: named marks, in milliseconds since the program's main()
// began. Each mark is also a debug line of the "vexel.startup" category, so
//   QT_LOGGING_RULES="vexel.startup.debug=true" vexel-utility
// shows the steps of any run; the start-up benchmark prints them after the first paint.

#include <QList>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

struct StartupMark {
    QString step;
    qint64 ms = 0;
};

namespace StartupTimeline
{
/// Starts the clock; main() calls it first. Later calls do nothing.
void Begin();
/// Records `step` at the time now (from any thread).
void Mark(const QString &step);
/// The marks so far, in the order they were made.
QList<StartupMark> Marks();
/// Milliseconds since Begin().
qint64 Elapsed();
} // namespace StartupTimeline
