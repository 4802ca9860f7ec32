/*
 * Converts the console page between text, hexadecimal and bytes. All hexadecimal parsing goes
 * through lowByteOf on blank-separated parts, so CreateSendByteArray, HexPageToText and
 * HexPairsToText share its rules. HexReplyText formats bytes back, TextToHexPage feeds it
 * TextPageBytes, and the two Check functions clamp field values.
 */
#include "console/ConsoleText.h"

#include <QRegularExpression>
#include <QStringList>

namespace
{

/// One hexadecimal number of any length; its low 8 bits.
std::optional<char> lowByteOf(const QString &part)
{
    // A leading sign is refused explicitly; "1FF" parses to 0x1FF and keeps FF.
    bool ok = false;
    const qulonglong value = part.toULongLong(&ok, 16);
    if (!ok || part.startsWith(QLatin1Char('+')) || part.startsWith(QLatin1Char('-')))
        return std::nullopt;
    return char(value & 0xFF);
}

QStringList blankParts(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

std::optional<QByteArray> CreateSendByteArray(const QString &page)
{
    QString text = page;
    // Removing "0x" turns "0x41,0x42" into "41 42" once commas become blanks; only lower-case x
    // matches, as the removal is case-sensitive.
    text.remove(QLatin1String("0x"), Qt::CaseSensitive);
    // Line breaks of any platform count as the blank a CR LF becomes.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    QByteArray bytes;
    // SkipEmptyParts makes runs of blanks act as one separator; an empty page gives an empty byte
    // array, not nothing.
    for (const QString &part : blankParts(text)) {
        const auto byte = lowByteOf(part);
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

QString WithFrameLineEnds(const QString &page)
{
    QString text = page;
    // Bringing CR LF and bare CR down to LF first keeps an existing CR LF from becoming CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QByteArray TextPageBytes(const QString &page, bool utf8)
{
    if (utf8)
        return page.toUtf8();
    // A character above 0xFF has no Latin-1 byte, so the whole page then uses the local 8-bit
    // encoding; otherwise Latin-1 keeps one byte per character.
    for (const QChar c : page) {
        if (c.unicode() > 0xFF)
            return page.toLocal8Bit();
    }
    return page.toLatin1();
}

QString TextToHexPage(const QString &page)
{
    return HexReplyText(TextPageBytes(page, false));
}

std::optional<QString> HexPageToText(const QString &page)
{
    QString text;
    QString flat = page;
    flat.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]")), QStringLiteral(" "));
    for (const QString &part : blankParts(flat)) {
        const auto byte = lowByteOf(part);
        if (!byte)
            return std::nullopt;
        // Each byte maps to the character with the same code, 0 to 255, so "41" gives "A".
        text.append(QChar(char16_t(static_cast<unsigned char>(*byte))));
    }
    return text;
}

QString HexReplyText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() * 3);
    for (const char b : bytes)
        text += QStringLiteral("%1 ").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QStringList FileLoadMethodNames(const QString &methodText)
{
    QString first = methodText;
    QString second = methodText;
    first.replace(QLatin1String("{[0]}"), QLatin1String("1"));
    second.replace(QLatin1String("{[0]}"), QLatin1String("2"));
    return {first, second + QLatin1String(":UTF-8")};
}

QString LoadedPageText(const QByteArray &content, bool hexMode, bool utf8)
{
    if (hexMode)
        return HexReplyText(content);
    QString text = utf8 ? QString::fromUtf8(content) : QString::fromLocal8Bit(content);
    // Read as lines: the editor keeps its own line breaks, whatever the file used.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::optional<QString> HexPairsToText(const QString &text)
{
    QString digits = text.trimmed();
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    QString result;
    // Stepping by two while i + 1 < size drops a lone last digit: "414" gives "A".
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        const auto byte = lowByteOf(digits.mid(i, 2));
        if (!byte)
            return std::nullopt;
        result.append(QChar(char16_t(static_cast<unsigned char>(*byte))));
    }
    return result;
}

// An empty field first becomes "0", which the range rule then lifts.
QString CheckSleepTime(const QString &text)
{
    const int ms = text.trimmed().toInt();
    // toInt gives 0 for text that is not a number, so such text also becomes 100; "250" stays 250.
    return ms < 100 ? QStringLiteral("100") : QString::number(ms);
}

QString CheckReadLength(const QString &text)
{
    const int length = text.trimmed().toInt();
    if (length > 256)
        return QStringLiteral("256");
    if (length <= 0)
        return QStringLiteral("1");
    return QString::number(length);
}
