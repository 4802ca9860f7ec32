#pragma once
// Error tags: fixed stamps that point a reported text to one place in the program.
// Each stamp stays with its code site; these helpers only give the four forms the
// program writes them in.

#include <QString>

namespace ErrTag
{

/// "(ERRNO:" stamp ")": appended to a message shown to the user.
inline QString Shown(const char *stamp)
{
    return QStringLiteral("(ERRNO:") + QLatin1String(stamp) + QLatin1Char(')');
}
/// ",ERRNO:" stamp: appended to a debug-log line.
inline QString LogSuffix(const char *stamp)
{
    return QStringLiteral(",ERRNO:") + QLatin1String(stamp);
}
/// "ERRNO:" stamp ",": put before the message of an error that is raised again.
inline QString Rethrown(const char *stamp)
{
    return QStringLiteral("ERRNO:") + QLatin1String(stamp) + QLatin1Char(',');
}
/// "ERRNO:" stamp ",Msg:": put before an error message in a report.
inline QString Report(const char *stamp)
{
    return QStringLiteral("ERRNO:") + QLatin1String(stamp) + QStringLiteral(",Msg:");
}

} // namespace ErrTag

/// An error raised again by a shut-down step, carrying its tag in front of the cause.
class TaggedError
{
public:
    TaggedError(const char *stamp, const QString &cause) : m_text(ErrTag::Rethrown(stamp) + cause) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
