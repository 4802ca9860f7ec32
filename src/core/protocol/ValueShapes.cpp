/*
 * Tells whether a trimmed reply has the form of a print resolution or a firmware version, so text
 * cut short or garbled on the line is refused. Only ASCII digits count.
 */
#include "protocol/ValueShapes.h"

#include <algorithm>

namespace
{

constexpr int LowestResolution = 100;
constexpr int HighestResolution = 2400;

bool asciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

} // namespace

// For example, "300\r\n" passes, while "50" and "3000" fall outside 100 to 2400.
bool LooksLikeResolution(const QString &reply)
{
    const QString text = reply.trimmed();
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; }))
        return false;
    bool ok = false;
    const int dpi = text.toInt(&ok);
    return ok && dpi >= LowestResolution && dpi <= HighestResolution;
}

// A version has to end in an ASCII letter or digit, so "V10." is refused.
bool LooksLikeVersion(const QString &reply)
{
    const QString text = reply.trimmed();
    if (text.isEmpty() || !asciiLetterOrDigit(text.back()))
        return false;
    const bool printable = std::all_of(text.begin(), text.end(),
                                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    const bool digit =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
    return printable && digit;
}
