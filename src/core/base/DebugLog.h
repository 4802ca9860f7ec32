#pragma once
// The daily debug log, written only in debug mode: <DebugBaseFolder>/Log/DebugLog/
// logfile<yyyymmdd>.log, one line per call ("yyyy-mm-dd hh:nn:ss.zzz:" text CR LF).
// Several running copies of the program share the file: the main writer holds a lock
// file in the log folder while it appends (our stand-in for the named system mutex);
// the second writer, used by timers and bindings inside this process, holds only a
// process-local lock.

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <functional>

class TDebugLog
{
public:
    using Clock = std::function<QDateTime()>;
    using Switch = std::function<bool()>;
    using LineFilter = std::function<QString(const QString &)>;

    /// Name of the lock file in the log folder.
    static inline const QString LockName = QStringLiteral("LOG_Mutex_0E6D16E74D5F41099016BA0F1AD3D876.lock");
    /// The folder outside debug mode: never created, never written.
    static inline const QString InvalidFolder = QStringLiteral("x/x\\x");

    /// `debugBaseFolder` with trailing separator; `isOn` is asked at every write.
    TDebugLog(const QString &debugBaseFolder, Switch isOn);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    /// Every text passes through `filter` before it is written (the secrets masking).
    void setLineFilter(LineFilter filter) { m_filter = std::move(filter); }
    /// The log folder in debug mode, InvalidFolder otherwise.
    QString folder() const;
    /// Today's file (by the clock) in the log folder.
    QString fileFor(const QDateTime &when) const;

    /// The main writer: cross-process lock around open, append, close. False when not written.
    bool WriteLine(const QString &text);
    /// The second writer: the same line under the process-local lock only.
    bool WriteLineLocal(const QString &text);

    static QString LineFor(const QDateTime &when, const QString &text);

private:
    bool append(const QDateTime &when, const QString &text);

    QString m_baseFolder;
    Switch m_isOn;
    Clock m_clock;
    LineFilter m_filter;
    QMutex m_mainLock;  // threads of this process take turns before the lock file
    QMutex m_localLock; // the second writer's lock
};

/// The developer test window's log list: when it already holds more than 1000 lines
/// it is cleared before the next line is added.
inline void AppendTestLogLine(QStringList &lines, const QString &line)
{
    if (lines.size() > 1000)
        lines.clear();
    lines.append(line);
}
