/*
 * Builds font-library packets, counts them for a file, judges the printer's acknowledgements and
 * checks a payload area the printer asks for. Each packet's ack is judged against that packet's
 * first 8 bytes.
 */
#include "firmware/FontLibPackets.h"

#include "protocol/PacketChecksums.h"

#include <QtEndian>

namespace
{

const QByteArray Marker("\xdd\xcc\xbb\xaa", 4);

void appendLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

QByteArray FontLibPacket(quint32 index, const QByteArray &payload, int area)
{
    // A payload longer than the area is cut to the area. The length field is 2 bytes.
    const qsizetype n = qMin<qsizetype>(payload.size(), area);
    QByteArray packet = Marker;
    packet.reserve(FontLibHeadSize + area + FontLibTailSize);
    appendLe(packet, index, 4);
    appendLe(packet, quint32(n), 2);
    packet.append(payload.constData(), n);
    // The unused rest of the area is filled with 0xFF.
    packet.append(area - n, char(0xff));
    // The sum covers the marker, index, length and the whole area, padding included.
    appendLe(packet, ByteSum16(packet), 2);
    return packet;
}

qint64 FontLibPacketCount(qint64 fileSize, int area)
{
    // 4096 bytes with the default area give 2 packets, the second one empty; an empty file gives
    // 1.
    return fileSize / area + 1;
}

FontLibAck JudgeFontLibAck(const QByteArray &packet, const QByteArray &ack)
{
    // Gathering stops early when byte 10 already says something: that is an answer, not silence.
    if (ack.size() < FontLibAckSize)
        return ack.size() > 10 && ack.at(10) != 0 ? FontLibAck::Refused : FontLibAck::Incomplete;
    // The ack must echo the marker and index in its first 8 bytes, followed by two zero bytes.
    if (ack.left(8) != packet.left(8) || ack.at(8) != 0 || ack.at(9) != 0)
        return FontLibAck::Refused;
    const quint16 sum = qFromLittleEndian<quint16>(ack.constData() + 10);
    // The ack's sum covers its first 10 bytes.
    return sum == ByteSum16(ack.constData(), 10) ? FontLibAck::Taken : FontLibAck::BadChecksum;
}

std::optional<int> CheckedFontLibArea(qint64 area)
{
    // 32768 itself is still accepted.
    if (area <= 0 || area > FontLibMaxArea)
        return std::nullopt;
    return int(area);
}
