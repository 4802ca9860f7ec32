#pragma once
// How the command layer waits for a printer's reply.
//
// Compatible (the default): the fixed pause before every read that the printer's
// protocol asks for (250 ms on a network port, 60 ms before a key-number reply ...),
// then the read. Quick: no fixed pause; the read itself waits for the first byte (at
// least the fixed pause plus the transport's read time-out), a read of known length
// ends as soon as its bytes are in, a text read when the line goes quiet, and a drain
// of stray input after one quiet gap. Pauses that are not waits for a reply (after a
// restart, before a network close) are the same in both.

#include <QString>

enum class ReplyTiming : int { Compatible = 0, Quick = 1 };

/// The stored form of the setting ("0" compatible, "1" quick).
inline QString ReplyTimingText(ReplyTiming timing)
{
    return timing == ReplyTiming::Quick ? QStringLiteral("1") : QStringLiteral("0");
}

/// Anything but "1" is compatible: an unknown or missing setting changes nothing.
inline ReplyTiming ReplyTimingOf(const QString &text)
{
    return text.trimmed() == QLatin1String("1") ? ReplyTiming::Quick : ReplyTiming::Compatible;
}
