/*
 * Reports each distinct store problem once per run: to the installed handler, or to stderr while
 * the problem is also kept for the next handler installed. Both functions take the lock only
 * around the shared state and call the handler outside it, so a handler may itself report a
 * problem.
 */
#include "base/StoreProblems.h"

#include <QList>
#include <QMutex>
#include <QSet>

#include <cstdio>

namespace
{
QMutex handlerLock;
StoreProblemHandler installedHandler;
QSet<QString> reported;
/// Problems met before a handler was installed (start-up reads the stores before the
/// window exists): the next handler hears them too.
QList<StoreProblem> unheard;

// Joins every field, so problems that differ in any of kind, path, keptAs or language count as
// distinct.
QString identity(const StoreProblem &problem)
{
    return QString::number(int(problem.kind)) + QLatin1Char('\n') + problem.path + QLatin1Char('\n') +
           problem.keptAs + QLatin1Char('\n') + problem.language;
}
} // namespace

void SetStoreProblemHandler(StoreProblemHandler handler)
{
    QList<StoreProblem> replay;
    {
        QMutexLocker lock(&handlerLock);
        installedHandler = handler;
        // An empty handler leaves the unheard problems waiting for a real one.
        if (handler)
            replay.swap(unheard);
    }
    // Replayed outside the lock, in the order they were reported.
    for (const StoreProblem &problem : std::as_const(replay))
        handler(problem);
}

QString DescribeStoreProblem(const StoreProblem &problem)
{
    switch (problem.kind) {
    case StoreProblem::Kind::Unreadable:
        if (!problem.keptAs.isEmpty())
            return QStringLiteral("%1 could not be read; it was kept as %2 and the defaults are used.")
                .arg(problem.path, problem.keptAs);
        return QStringLiteral("%1 could not be read; the defaults are used.").arg(problem.path);
    case StoreProblem::Kind::LanguageUnusable:
        return QStringLiteral(
                   "%1 has no texts for language %2 (missing, empty or unreadable); English is used.")
            .arg(problem.path, problem.language);
    case StoreProblem::Kind::RecordStopped:
        return QStringLiteral("%1 could not be written; the flight recorder stops until the program restarts.")
            .arg(problem.path);
    case StoreProblem::Kind::NotWritten:
        // Falls through to the closing line below.
        break;
    }
    return QStringLiteral("%1 could not be written; the change holds until the program ends.")
        .arg(problem.path);
}

void ReportStoreProblem(const StoreProblem &problem)
{
    StoreProblemHandler handler;
    {
        QMutexLocker lock(&handlerLock);
        // A duplicate returns here: no handler call and no stderr line.
        if (reported.contains(identity(problem)))
            return;
        reported.insert(identity(problem));
        handler = installedHandler;
        if (!handler)
            unheard.append(problem);
    }
    if (handler)
        handler(problem);
    else
        std::fprintf(stderr, "%s\n", qPrintable(DescribeStoreProblem(problem)));
}
