#pragma once
// What a text reply may hold. Text frames carry no length and no checksum, so the only
// way to tell a printer's value from noise on the line or a reply that runs on is by
// its bytes: a value is printable text (code-page text included), perhaps ended by
// CR LF; zero bytes are dropped when the reply becomes text and do not count against it.

#include <QByteArray>

/// No value a printer keeps (file lists are the longest) comes near this: a reply that
/// goes on past it is a line that runs on, not a value.
constexpr int TextReplyLimitBytes = 1 << 16;

enum class TextReplyFault {
    None,
    Noise,    ///< a control byte inside the value, or a line end before it
    OverLong, ///< more bytes than any value (TextReplyLimitBytes)
};

/// Judges the bytes of a whole reply; `total` is how many bytes the line brought in
/// all (more than `reply` when the rest was read away).
TextReplyFault JudgeTextReply(const QByteArray &reply, qsizetype total);
