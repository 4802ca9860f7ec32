/*
 * Appends time-stamped lines to a daily file, but only while the switch reports on and the base
 * folder is non-empty. Both writers take the time first, then a process mutex, and create the
 * folder if needed. The main writer also holds a lock file in that folder so that other processes
 * wait their turn. Both writers end in append, which applies the line filter.
 */
#include "base/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

TDebugLog::TDebugLog(const QString &debugBaseFolder, Switch isOn)
    : m_baseFolder(debugBaseFolder), m_isOn(std::move(isOn)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
}

QString TDebugLog::folder() const
{
    // Each of three cases gives InvalidFolder: no switch, switch off, or an empty base folder. The
    // writers compare against it before touching the disk.
    if (!m_isOn || !m_isOn() || m_baseFolder.isEmpty())
        return InvalidFolder;
    return m_baseFolder + QStringLiteral("Log/DebugLog/");
}

QString TDebugLog::fileFor(const QDateTime &when) const
{
    return folder() + QStringLiteral("logfile") + when.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".log");
}

QString TDebugLog::LineFor(const QDateTime &when, const QString &text)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(':') + text +
           QStringLiteral("\r\n");
}

bool TDebugLog::WriteLine(const QString &text)
{
    if (folder() == InvalidFolder)
        return false;
    // The time is taken before any lock, so the stamp and the day's file reflect the call, not the
    // moment the lock was won.
    const QDateTime when = m_clock();
    QMutexLocker inProcess(&m_mainLock);
    if (!QDir().mkpath(folder()))
        return false;
    // The lock file is released when `lock` goes out of scope, after append has closed the file.
    QLockFile lock(folder() + LockName);
    if (!lock.lock()) // waits without a time limit, like the named mutex
        return false;
    return append(when, text);
}

bool TDebugLog::WriteLineLocal(const QString &text)
{
    if (folder() == InvalidFolder)
        return false;
    const QDateTime when = m_clock();
    QMutexLocker local(&m_localLock);
    if (!QDir().mkpath(folder()))
        return false;
    return append(when, text);
}

bool TDebugLog::append(const QDateTime &when, const QString &text)
{
    QFile file(fileFor(when));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // Counts as written unless write returns a negative value; a failed open gives false.
    return file.write(LineFor(when, m_filter ? m_filter(text) : text).toUtf8()) >= 0;
}
