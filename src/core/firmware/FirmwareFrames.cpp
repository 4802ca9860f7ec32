/*
 * Builds the byte frames of the firmware ways and reads the printer's replies about the stream
 * start and packet sizes. An OTA packet is OtaHead followed by offset, length and the PacketCrc32
 * of the payload. StreamStartFrame opens the generation-2 raw stream. The two size parsers turn a
 * "pack_length" reply into a size, or into nothing when the reply looks garbled.
 * FormatByteProgress only fills text.
 */
#include "firmware/FirmwareFrames.h"

#include "protocol/CommandLayer.h"
#include "protocol/PacketChecksums.h"
#include "protocol/Vocabulary.h"

#include <QtEndian>

namespace
{

void appendLe32(QByteArray &bytes, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

// Replaces every "{n}" in the pattern, not only the first.
QString fillBraces(QString pattern, int n, qint64 value)
{
    return pattern.replace(QStringLiteral("{%1}").arg(n), QString::number(value));
}

} // namespace

QByteArray OtaHead()
{
    return CommandPrefix + "do " + DevKey::ota + "\r\n";
}

QByteArray OtaPacket(const QByteArray &data, qint32 offset, qint32 length)
{
    // The length is clipped to the bytes left after the offset and never drops below 0. With 10000
    // bytes of data, offset 8192 and length 8192, the packet carries 1808 bytes, so the last
    // packet is short rather than padded.
    const qint32 n = qBound(0, qMin<qint32>(length, qint32(data.size()) - offset), length);
    const char *payload = data.constData() + offset;
    QByteArray packet = OtaHead();
    packet.reserve(OtaPacketHeadSize + n);
    appendLe32(packet, quint32(offset));
    appendLe32(packet, quint32(n));
    // The checksum covers only the payload, not the head.
    appendLe32(packet, PacketCrc32(payload, n));
    packet.append(payload, n);
    return packet;
}

QByteArray StreamStartFrame(const QString &storeName, qint32 size)
{
    QByteArray frame = CommandPrefix + "do " + Act::update_firmware + "\r\n";
    for (const QChar c : storeName)
        frame.append(char(c.unicode() & 0xFF));
    frame += ',' + QByteArray::number(size) + ',';
    return frame;
}

QString StreamStartFault(const QByteArray &reply)
{
    if (reply.isEmpty())
        return QStringLiteral("(ERRNO:01)");
    qsizetype end = 0;
    // The reply word ends at the first byte of 0x20 or below, so "OK\r\n" counts as OK.
    while (end < reply.size() && quint8(reply.at(end)) > 0x20)
        ++end;
    if (reply.left(end) == "OK")
        return {};
    if (reply.size() == 1)
        return QStringLiteral("(ERRNO:03)");
    return QStringLiteral("(ERRNO:02)(%1)").arg(reply.size());
}

std::optional<qint32> StreamPacketSize(const QByteArray &reply)
{
    if (reply.size() != 4)
        return StreamPacketDefault;
    const quint32 size = qFromLittleEndian<quint32>(reply.constData());
    if (size == 0 || size > quint32(FirmwarePacketLimit))
        return std::nullopt;
    return qint32(size);
}

std::optional<qint32> OtaPacketSize(const QByteArray &reply)
{
    if (reply.size() < 4)
        return OtaPacketDefault;
    // The low 10 bits are cleared: 5000 becomes 4096, and 700 becomes 0 and then the 1024 default.
    const quint32 size = qFromLittleEndian<quint32>(reply.constData()) & ~quint32(0x3FF);
    if (size > quint32(FirmwarePacketLimit))
        return std::nullopt;
    return size == 0 ? OtaPacketDefault : qint32(size);
}

QString FormatByteProgress(const QString &pattern, qint64 sent, qint64 total)
{
    QString text = pattern;
    const qint64 figures[2] = {total, sent};
    for (int i = 0; i < 2; ++i) {
        const qint64 bytes = figures[i];
        // The total fills {0} to {2} and the sent count fills {3} to {5}. For example, a total of
        // 3145733 gives {0}=3, {1}=0 and {2}=5.
        text = fillBraces(text, i * 3, bytes / 1048576);
        text = fillBraces(text, i * 3 + 1, bytes % 1048576 / 1024);
        text = fillBraces(text, i * 3 + 2, bytes % 1024);
    }
    return text;
}
