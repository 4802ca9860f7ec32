// Download packets, their checksums, acknowledgements and announcements, byte for byte.
#include "files/DownloadPackets.h"
#include "protocol/PacketChecksums.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

// Checks the download packets byte for byte: the CRC and the 16-bit byte sum, the file packet with
// its 30-byte header, and the fixed 1036-byte legacy packet. It also covers the verdicts on each
// kind of acknowledgement, the packet size read from the printer and the announcement frame for
// each protocol generation. pattern fills a buffer with i × 7 + 3, and le32 and le16 read
// little-endian fields at a byte offset.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 7 + 3);
    return data;
}

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

TEST(Checksums, KnownValues)
{
    EXPECT_EQ(PacketCrc32(QByteArrayLiteral("123456789")), 0xD202D277u);
    EXPECT_EQ(PacketCrc32(QByteArray()), 0xFFFFFFFFu);
    // The sum of a, b and c is 97 + 98 + 99 = 294, or 0x0126. Three hundred bytes of 0xFF sum to
    // 76500, which wraps to 10964.
    EXPECT_EQ(ByteSum16(QByteArrayLiteral("abc")), 0x0126);
    EXPECT_EQ(ByteSum16(QByteArray(300, '\xFF')), quint16(300 * 255 % 65536));
}

TEST(FilePackets, FileOf1500BytesInTwoPackets)
{
    const QByteArray data = pattern(1500);
    ASSERT_EQ(PacketCountFor(1500, 1024), 2);
    // The packet holds the fixed 18-byte frame, then the data's offset, length and CRC as
    // little-endian 32-bit values at 18, 22 and 26, then the data from 30. The second packet holds
    // the remaining 1500 − 1024 = 476 bytes.
    const QByteArray first = FilePacket(data, 0, 1024);
    EXPECT_EQ(first.left(18), QByteArray::fromHex("1B1C2620563120646F202266696C65220D0A"));
    EXPECT_EQ(first.size(), 30 + 1024);
    EXPECT_EQ(le32(first, 18), 0u);
    EXPECT_EQ(le32(first, 22), 1024u);
    EXPECT_EQ(le32(first, 26), PacketCrc32(data.left(1024)));
    EXPECT_EQ(first.mid(30), data.left(1024));

    const QByteArray second = FilePacket(data, 1024, 1024);
    EXPECT_EQ(second.size(), 30 + 476);
    EXPECT_EQ(le32(second, 18), 1024u);
    EXPECT_EQ(le32(second, 22), 476u);
    EXPECT_EQ(le32(second, 26), PacketCrc32(data.mid(1024)));
    EXPECT_EQ(second.mid(30), data.mid(1024));
}

TEST(LegacyPackets, EdgeSizes)
{
    struct Case {
        int size;
        int packets;
        int lastLength;
    };
    for (const Case c : {Case{2048, 2, 1024}, Case{2049, 3, 1}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.size);
        const QByteArray data = pattern(c.size);
        ASSERT_EQ(PacketCountFor(c.size, 1024), c.packets);
        for (int index = 0; index < c.packets; ++index) {
            const QByteArray packet = LegacyPacket(data, index * 1024, index);
            const int n = index + 1 == c.packets ? c.lastLength : 1024;
            // Each legacy packet holds four leading bytes, a 32-bit index, a 16-bit length and
            // 1024 data bytes padded with zeros. It ends with a 16-bit sum at 1034 over the header
            // and the real data.
            ASSERT_EQ(packet.size(), 1036);
            EXPECT_EQ(packet.left(4), QByteArray::fromHex("DDCCBBAA"));
            EXPECT_EQ(le32(packet, 4), quint32(index));
            EXPECT_EQ(le16(packet, 8), n);
            EXPECT_EQ(packet.mid(10, n), data.mid(index * 1024, n));
            EXPECT_EQ(packet.mid(10 + n, 1024 - n), QByteArray(1024 - n, '\0'));
            EXPECT_EQ(le16(packet, 1034), ByteSum16(packet.left(10 + n)));
        }
    }
}

TEST(LegacyPackets, EmptyFileSendsOneEmptyPacket)
{
    // No packet is counted for an empty file, yet LegacyPacket still builds a full-size packet of
    // length 0, and FilePacket a bare header.
    EXPECT_EQ(PacketCountFor(0, 1024), 0);
    const QByteArray packet = LegacyPacket(QByteArray(), 0, 0);
    ASSERT_EQ(packet.size(), 1036);
    EXPECT_EQ(le16(packet, 8), 0);
    EXPECT_EQ(le16(packet, 1034), ByteSum16(QByteArray::fromHex("DDCCBBAA000000000000")));
    const QByteArray filePacket = FilePacket(QByteArray(), 0, 1024);
    EXPECT_EQ(filePacket.size(), 30);
    EXPECT_EQ(le32(filePacket, 26), 0xFFFFFFFFu);
}

TEST(Acknowledgements, FilePacketAck)
{
    EXPECT_EQ(JudgeFileAck(QByteArray::fromHex("1B1C26AABBCCDD00")), AckVerdict::Taken);
    EXPECT_EQ(JudgeFileAck(QByteArray::fromHex("1B1C26AABBCCDD01")), AckVerdict::Refused);
    EXPECT_EQ(JudgeFileAck(QByteArray::fromHex("1B1C27AABBCCDD00")), AckVerdict::Refused);
    // Eight bytes are needed; the last is the status, zero when taken, and a changed third byte is
    // refused like a bad status.
    EXPECT_EQ(JudgeFileAck(QByteArray::fromHex("1B1C26AABBCC")), AckVerdict::Short);
}

TEST(Acknowledgements, LegacyAckMustAnswerThisPacket)
{
    const QByteArray packet = LegacyPacket(pattern(2048), 1024, 1);
    auto ackFor = [](QByteArray head, quint16 status) {
        head.append(char(status & 0xFF)).append(char(status >> 8));
        const quint16 sum = ByteSum16(head);
        return head.append(char(sum & 0xFF)).append(char(sum >> 8));
    };
    // An answer repeats the packet's first eight bytes, then a 16-bit status and the byte sum of
    // those ten bytes, twelve bytes in all.
    const QByteArray good = ackFor(packet.left(8), 0);
    EXPECT_EQ(JudgeLegacyAck(packet, good), AckVerdict::Taken);
    // The answer to the previous packet (a stale reply) is not this packet's.
    EXPECT_EQ(JudgeLegacyAck(packet, ackFor(LegacyPacket(pattern(2048), 0, 0).left(8), 0)),
              AckVerdict::Refused);
    EXPECT_EQ(JudgeLegacyAck(packet, ackFor(packet.left(8), 1)), AckVerdict::Refused);
    QByteArray badSum = good;
    badSum[11] = char(badSum.at(11) ^ 0x01);
    EXPECT_EQ(JudgeLegacyAck(packet, badSum), AckVerdict::BadChecksum);
    EXPECT_EQ(JudgeLegacyAck(packet, good.left(11)), AckVerdict::Short);
}

TEST(PacketSize, ReportedByPrinter)
{
    // A four-byte little-endian reply sets the size, so 00 08 00 00 gives 2048. Shorter replies
    // keep 1024, and 0, 0xFFFFFFFF and 65537 are refused.
    EXPECT_EQ(PacketSizeFromReply(QByteArray::fromHex("00080000")), 2048);
    EXPECT_EQ(PacketSizeFromReply(QByteArray::fromHex("0008")), 1024); // 2 bytes keep the default
    EXPECT_EQ(PacketSizeFromReply(QByteArray()), 1024);
    EXPECT_EQ(PacketSizeFromReply(QByteArray::fromHex("00000000")), std::nullopt);
    EXPECT_EQ(PacketSizeFromReply(QByteArray::fromHex("FFFFFFFF")), std::nullopt);
    EXPECT_EQ(PacketSizeFromReply(QByteArray::fromHex("01000100")), std::nullopt);
}

TEST(Announcement, FramesPerGeneration)
{
    // Generation 1 lower-cases the name inside the file_info setval, while generation 2 sends a
    // download action with the type and the name as given.
    EXPECT_EQ(AnnouncementFrame(1, 1500, QStringLiteral("bitmaps"), QStringLiteral("Logo.BMP")),
              QByteArrayLiteral(
                  "\x1B\x1C\x26 V1 setval \"file_info\" \"len:1500;type:bitmaps;name:logo.bmp;\"\r\n"));
    EXPECT_EQ(AnnouncementFrame(2, 1500, QStringLiteral("labels"), QStringLiteral("Label.zpl.prn")),
              QByteArrayLiteral("\x1B\x1C\x26 V1 do \"download\" \"labels\" \"Label.zpl.prn\"\r\n"));
}
