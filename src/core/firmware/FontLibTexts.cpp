/*
 * Builds the end and progress texts of a font-library download from language keys through the
 * lookup function, joining words with the language's own space.
 */
#include "firmware/FontLibTexts.h"

QString FontLibTexts::text(const char *key) const
{
    return lookup(QString::fromLatin1(key));
}

QString FontLibTexts::space() const
{
    QString word = text("Lang_Word_Space");
    // A lookup that returns the key itself means there is no text, so a plain space is used;
    // otherwise the ones kept around the space are removed.
    return word == QLatin1String("Lang_Word_Space") ? QStringLiteral(" ") : word.remove(QLatin1Char('1'));
}

QString FontLibTexts::success() const
{
    return text("Lang_Word_Download") + space() + text("Lang_Word_Success") + text("Lang_Word_Exclamation");
}

QString FontLibTexts::failure(bool portOpened) const
{
    QString line =
        text("Lang_Word_Download") + space() + text("Lang_Word_fail") + text("Lang_Word_Exclamation");
    if (portOpened)
        line += space() + text("msgRP");
    return line;
}

QString FontLibTexts::failure(const char *reasonKey, bool portOpened) const
{
    return text(reasonKey) + space() + failure(portOpened);
}

namespace
{

void fillFirst(QString &line, QLatin1String mark, qint64 value)
{
    // Only the first occurrence is filled, and a line without the mark stays as it is: "Sent {0}
    // of {1}" with 3 and 10 becomes "Sent 3 of 10".
    if (const qsizetype at = line.indexOf(mark); at >= 0)
        line.replace(at, mark.size(), QString::number(value));
}

} // namespace

QString FontLibTexts::progress(qint64 done, qint64 total) const
{
    QString line = text("ProgressInfo");
    fillFirst(line, QLatin1String("{0}"), done);
    fillFirst(line, QLatin1String("{1}"), total);
    return line;
}
