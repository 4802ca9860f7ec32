/*
 * Builds and judges the bytes of a download: the generation-1 "do file" packets, the fixed-size
 * generation-2 packets, the checks on their acknowledgements, the packet size the printer offers,
 * and the announcement frame for either generation. Every multi-byte field is little-endian, and
 * FilePacket is judged by JudgeFileAck while LegacyPacket is judged by JudgeLegacyAck.
 */
#include "files/DownloadPackets.h"
#include "protocol/PacketChecksums.h"

#include "protocol/CommandLayer.h"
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

void appendLe16(QByteArray &bytes, quint16 value)
{
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

const QByteArray LegacyMarker = QByteArrayLiteral("\xDD\xCC\xBB\xAA");

} // namespace

qint32 PacketCountFor(qint32 size, qint32 packetSize)
{
    if (packetSize <= 0 || size <= 0)
        return 0;
    // Rounds up: 1000 bytes in 512-byte packets make 2, 1025 bytes make 3, and a size or packet
    // size that is not positive gives 0.
    return size / packetSize + (size % packetSize ? 1 : 0);
}

qint32 PayloadLength(qint32 size, qint32 offset, qint32 packetSize)
{
    // The last packet of 1000 bytes at offset 512 carries 488 bytes, and an offset at or past the
    // end carries 0.
    return qBound(0, size - offset, packetSize);
}

QByteArray FilePacket(const QByteArray &data, qint32 offset, qint32 packetSize)
{
    const qint32 n = PayloadLength(qint32(data.size()), offset, packetSize);
    const char *payload = data.constData() + offset;
    QByteArray packet = CommandPrefix + "do " + Quoted("file") + "\r\n";
    packet.reserve(FilePacketHeadSize + n);
    // After the command line come the offset, the payload length and the PacketCrc32 of the
    // payload, four bytes each, and then the payload.
    appendLe32(packet, quint32(offset));
    appendLe32(packet, quint32(n));
    appendLe32(packet, PacketCrc32(payload, n));
    packet.append(payload, n);
    return packet;
}

QByteArray LegacyPacket(const QByteArray &data, qint32 offset, qint32 index)
{
    const qint32 n = PayloadLength(qint32(data.size()), offset, DefaultPacketSize);
    QByteArray packet = LegacyMarker;
    // Marker, index and length fill 10 bytes, the payload is padded to DefaultPacketSize, and the
    // ByteSum16 value closes the packet.
    packet.reserve(LegacyPacketSize);
    appendLe32(packet, quint32(index));
    appendLe16(packet, quint16(n));
    packet.append(data.constData() + offset, n);
    // The zero fill adds nothing to the sum, so the sum over header and payload is final.
    const quint16 sum = ByteSum16(packet);
    packet.append(QByteArray(DefaultPacketSize - n, '\0'));
    appendLe16(packet, sum);
    return packet;
}

AckVerdict JudgeFileAck(const QByteArray &ack)
{
    if (ack.size() < FileAckSize)
        return AckVerdict::Short;
    if (!ack.startsWith(QByteArrayLiteral("\x1B\x1C\x26")) || ack.at(7) != 0)
        return AckVerdict::Refused;
    return AckVerdict::Taken;
}

AckVerdict JudgeLegacyAck(const QByteArray &packet, const QByteArray &ack)
{
    if (ack.size() < LegacyAckSize)
        return AckVerdict::Short;
    // The first 8 bytes must echo the packet's marker and index, bytes 8 and 9 must be zero, and
    // the word at byte 10 must match the sum of the first 10 bytes.
    if (ack.left(8) != packet.left(8) || ack.at(8) != 0 || ack.at(9) != 0)
        return AckVerdict::Refused;
    if (qFromLittleEndian<quint16>(ack.constData() + 10) != ByteSum16(ack.constData(), 10))
        return AckVerdict::BadChecksum;
    return AckVerdict::Taken;
}

std::optional<qint32> PacketSizeFromReply(const QByteArray &reply)
{
    // A reply that is not exactly four bytes long, including an empty one, falls back to the
    // default size.
    if (reply.size() != 4)
        return DefaultPacketSize;
    const quint32 size = qFromLittleEndian<quint32>(reply.constData());
    if (size == 0 || size > quint32(MaxPacketSize))
        return std::nullopt;
    return qint32(size);
}

QString FileInfoValue(qint32 size, const QString &kind, const QString &storeName)
{
    // Size 1000, kind fonts and name a.ttf give "len:1000;type:fonts;name:a.ttf;".
    return QStringLiteral("len:%1;type:%2;name:%3;").arg(size).arg(kind, storeName);
}

QByteArray AnnouncementFrame(int generation, qint32 size, const QString &kind, const QString &storeName)
{
    if (generation == 1)
        return CommandLayer::SetValueFrame(
            Key::file_info, CommandLayer::ToFrameBytes(FileInfoValue(size, kind, storeName).toLower()));
    return CommandLayer::DoActionArgsFrame(Act::download, Quoted(kind.toLatin1()),
                                           CommandLayer::ToFrameBytes(storeName));
}
