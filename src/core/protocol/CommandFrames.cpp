// Frame builders of the command layer: pure functions, byte for byte.
#include "protocol/CommandLayer.h"

namespace {
const QByteArray CrLf = QByteArrayLiteral("\r\n");
const QByteArray Quote = QByteArrayLiteral("\"");
} // namespace

QByteArray CommandLayer::GetValueFrame(const QByteArray &key)
{
    // The key carries its own quotes; only arguments and values are quoted here.
    return CommandPrefix + "getval " + key + CrLf;
}

QByteArray CommandLayer::GetValueArgFrame(const QByteArray &key, const QByteArray &argument)
{
    return CommandPrefix + "getval " + key + " " + Quote + argument + Quote + CrLf;
}

QByteArray CommandLayer::SetValueFrame(const QByteArray &key, const QByteArray &value)
{
    // Values go in unescaped, so a quote, CR or LF inside one would change the frame; OperandFault
    // names such operands.
    return CommandPrefix + "setval " + key + " \"" + value + Quote + CrLf;
}

QByteArray CommandLayer::DoActionFrame(const QByteArray &action)
{
    return CommandPrefix + "do " + action + CrLf;
}

QByteArray CommandLayer::DoActionArgFrame(const QByteArray &action, const QByteArray &argument)
{
    return CommandPrefix + "do " + action + " \"" + argument + Quote + CrLf;
}

QByteArray CommandLayer::DoActionArgsFrame(const QByteArray &a, const QByteArray &b, const QByteArray &c)
{
    return CommandPrefix + "do " + a + " " + b + " \"" + c + Quote + CrLf;
}

QByteArray CommandLayer::DoActionList(const QByteArray &a, const QByteArray &b, const QByteArray &c)
{
    // Unlike the other do frames, the three parts are comma-separated and unquoted, with a comma
    // before CR LF.
    return CommandPrefix + "do " + a + "," + b + "," + c + "," + CrLf;
}

QByteArray CommandLayer::KeyFrameHead(bool set, quint8 zone, quint16 key, quint8 length)
{
    // Built as prefix + verb + CR LF + "0000", whose four characters are then
    // overwritten with the zone, the key number (little-endian) and the length.
    QByteArray head = CommandPrefix + (set ? "setkey" : "getkey") + CrLf + "0000";
    // Index 15 follows from 7 prefix bytes, 6 verb bytes and 2 line-end bytes; key 0x1234 gives
    // 0x34 at 16 and 0x12 at 17.
    head[15] = char(zone);
    head[16] = char(key & 0xFF);
    head[17] = char(key >> 8);
    head[18] = char(length);
    return head;
}

QString CommandLayer::ReplyText(const char *bytes, int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Zero bytes are skipped rather than ending the text; every other byte keeps its Latin-1
        // code.
        if (b != 0)
            text.append(QChar(char16_t(b)));
    }
    return text;
}

QString CommandLayer::WithoutLineEnd(QString reply)
{
    // Strips any run of trailing CR and LF, so "12\r\n\r" gives "12", while line ends inside the
    // text stay.
    while (!reply.isEmpty() && (reply.back() == QLatin1Char('\r') || reply.back() == QLatin1Char('\n')))
        reply.chop(1);
    return reply;
}

QByteArray CommandLayer::ToFrameBytes(const QString &text)
{
    for (const QChar c : text) {
        // A single character beyond Latin-1 switches the whole text to the local 8-bit encoding.
        if (c.unicode() > 0xFF)
            return text.toLocal8Bit();
    }
    return text.toLatin1();
}
