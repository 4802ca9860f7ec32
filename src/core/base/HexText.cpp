/*
 * Converts between byte arrays and hex text. Parsing checks every group before returning anything,
 * so either all bytes come back or none do. Formatting gives upper-case pairs separated by blanks,
 * a printable-ASCII view, and a 16-byte-per-line dump built from both.
 */
#include "base/HexText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

std::optional<QByteArray> ParseHexText(const QString &text, QString *error)
{
    QByteArray bytes;
    // Splits on runs of blanks, tabs and line ends. Text that is empty or all whitespace gives no
    // groups and returns an empty array, not nullopt.
    const QStringList groups = text.split(QRegularExpression(QStringLiteral("[ \\t\\r\\n]+")), Qt::SkipEmptyParts);
    for (QString group : groups) {
        const QString original = group;
        // Only a leading "0x" or "0X" is stripped, per group. A group may hold several pairs:
        // "0x1B1C" gives two bytes, while "0x" alone becomes empty and is rejected.
        if (group.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            group = group.mid(2);
        // An odd length such as "1B2" fails, and the error reports the group as typed, prefix
        // included.
        if (group.isEmpty() || group.size() % 2 != 0) {
            if (error)
                *error = original;
            return std::nullopt;
        }
        for (int i = 0; i < group.size(); i += 2) {
            const int hi = hexDigit(group.at(i));
            const int lo = hexDigit(group.at(i + 1));
            if (hi < 0 || lo < 0) {
                if (error)
                    *error = original;
                return std::nullopt;
            }
            // For example, "1B" gives 1*16+11 = 27.
            bytes.append(char(hi * 16 + lo));
        }
    }
    return bytes;
}

QString FormatHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString PrintableText(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Bytes from 0x20 to 0x7E are kept as they are; control bytes and bytes from 0x7F up
        // become '.'.
        text.append(u >= 0x20 && u < 0x7F ? QChar(char16_t(u)) : QLatin1Char('.'));
    }
    return text;
}

QString FormatHexDump(const QByteArray &bytes)
{
    QString dump;
    for (qsizetype offset = 0; offset < bytes.size(); offset += 16) {
        const QByteArray line = bytes.mid(offset, 16);
        // The offset is 8 zero-padded hex digits, so the second line starts "00000010". The hex
        // column is left-aligned to 47 characters, which is 16 pairs with blanks between them, so
        // a short last line keeps the text column aligned.
        dump += QStringLiteral("%1  %2  %3\n")
                    .arg(offset, 8, 16, QLatin1Char('0'))
                    .arg(FormatHex(line), -47)
                    .arg(PrintableText(line));
    }
    return dump;
}
