#include "protocol/TextReplyCheck.h"

namespace
{

bool lineEnd(char c)
{
    return c == '\r' || c == '\n';
}

/// Bytes below the space and DEL: never part of a value the printer sends.
bool control(char c)
{
    const auto u = uchar(c);
    return u < 0x20 || u == 0x7f;
}

} // namespace

TextReplyFault JudgeTextReply(const QByteArray &reply, qsizetype total)
{
    if (total > TextReplyLimitBytes || reply.size() > TextReplyLimitBytes)
        return TextReplyFault::OverLong;
    // The line end (and zero bytes) the printer may close a reply with.
    qsizetype end = reply.size();
    while (end > 0 && (lineEnd(reply.at(end - 1)) || reply.at(end - 1) == '\0'))
        --end;
    for (qsizetype i = 0; i < end; ++i) {
        const char c = reply.at(i);
        if (c != '\0' && control(c))
            return TextReplyFault::Noise;
    }
    return TextReplyFault::None;
}
