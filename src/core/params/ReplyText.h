#pragma once
// Printers that end a text reply with their line end (CR LF) mean only the text
// before it; the command layer hands the reply over as it came.

#include <QString>

/// The reply without the CR and LF bytes that end it; blanks are part of a value
/// (a prefix may be a space) and stay.
inline QString WithoutLineEnd(QString reply)
{
    while (reply.endsWith(QLatin1Char('\n')) || reply.endsWith(QLatin1Char('\r')))
        reply.chop(1);
    return reply;
}
