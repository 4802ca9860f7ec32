/*
 * Converts Bluetooth names to and from URL form encoding over their UTF-8 bytes. FormEncodeName
 * keeps the bytes that keptAsIs accepts and escapes the rest, and FormDecodeName reverses it with
 * hexValue.
 */
#include "model/BtNameCodec.h"

namespace
{

bool keptAsIs(char c)
{
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return QByteArrayView("@!$'()*-._").contains(c);
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QByteArray FormEncodeName(const QString &name)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    // Non-ASCII characters arrive as bytes with the high bit set, which keptAsIs rejects, so "é"
    // becomes %C3%A9.
    for (const char c : name.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(c)) {
            out.append(c);
        } else if (c == ' ') {
            out.append('+');
        } else {
            out.append('%');
            out.append(hex[byte >> 4]);
            out.append(hex[byte & 0x0F]);
        }
    }
    return out;
}

QString FormDecodeName(const QByteArray &bytes)
{
    QByteArray raw;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '+') {
            raw.append(' ');
        } else if (c == '%' && i + 2 < bytes.size() + 0 && hexValue(bytes.at(i + 1)) >= 0 &&
                   hexValue(bytes.at(i + 2)) >= 0) {
            raw.append(char(hexValue(bytes.at(i + 1)) * 16 + hexValue(bytes.at(i + 2))));
            i += 2;
        } else {
            raw.append(c);
        }
    }
    return QString::fromUtf8(raw);
}
