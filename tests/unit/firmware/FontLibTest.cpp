// The font library's packets, the judging of their acknowledgements, the printer's
// packet size check and what the library's status records do to the window.
#include "firmware/FontLibPackets.h"
#include "firmware/FontLibRecords.h"
#include "protocol/PacketChecksums.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

// Fills the bytes with i·13 + 5, wrapped to a char, so a byte that is misplaced or dropped changes
// the joined result.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char(i * 13 + 5);
    return data;
}

quint16 le16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

/// The acknowledgement a printer sends for `packet`, with its bytes 8 and 9 and its sum.
QByteArray ackFor(const QByteArray &packet, char byte8 = 0, int sumDelta = 0)
{
    // The acknowledgement copies the packet's first 8 bytes (start and index), then byte8 and a
    // zero, and ends with the little-endian 16-bit sum of those 10 bytes. sumDelta skews the sum
    // to fake a bad one.
    QByteArray ack = packet.left(8) + QByteArray(1, byte8) + QByteArray(1, '\0');
    const quint16 sum = quint16(ByteSum16(ack) + sumDelta);
    return ack + char(sum & 0xff) + char(sum >> 8);
}

// Sets numbers to channel, kind, 0, 0 and fills texts in order from slot 0. Leading {} entries
// push the name:value text into later slots.
CmdsStatusRecord record(int channel, int kind, std::initializer_list<const char *> texts)
{
    CmdsStatusRecord r;
    r.numbers = {channel, kind, 0, 0};
    int i = 0;
    for (const char *text : texts)
        r.texts[i++] = QString::fromLatin1(text);
    return r;
}

} // namespace

TEST(FontLibPackets, LibraryIsCutIntoFixedPacketsEndingWithAShortOne)
{
    struct Case {
        int size;
        qint64 packets;
        int lastLength;
    };
    // Each packet is 4108 bytes: a fixed 4-byte start, a little-endian index, a 16-bit length, the
    // FontLibArea data region and a 16-bit sum. 5000 bytes become 4096 + 904; 8192 bytes give two
    // full packets and an empty third; 0 bytes still give one packet.
    for (const Case c : {Case{5000, 2, 904}, Case{8192, 3, 0}, Case{0, 1, 0}, Case{4095, 1, 4095}}) {
        SCOPED_TRACE(c.size);
        const QByteArray data = pattern(c.size);
        ASSERT_EQ(FontLibPacketCount(c.size), c.packets);
        QByteArray joined;
        for (qint64 k = 0; k < c.packets; ++k) {
            const QByteArray packet = FontLibPacket(quint32(k), data.mid(k * FontLibArea, FontLibArea));
            ASSERT_EQ(packet.size(), 4108);
            EXPECT_EQ(packet.left(4), QByteArray("\xdd\xcc\xbb\xaa", 4));
            EXPECT_EQ(qFromLittleEndian<quint32>(packet.constData() + 4), quint32(k));
            const int n = le16(packet, 8);
            joined += packet.mid(10, n);
            // The fill is FF and the sum covers it.
            EXPECT_EQ(packet.mid(10 + n, FontLibArea - n), QByteArray(FontLibArea - n, '\xff'));
            EXPECT_EQ(le16(packet, 4106), ByteSum16(packet.constData(), 4106));
            if (k == c.packets - 1) {
                EXPECT_EQ(n, c.lastLength);
            }
        }
        EXPECT_EQ(joined, data);
    }
}

// Passing the printer's size replaces the default area, keeping the same 12 bytes of framing: 2048
// + 12.
TEST(FontLibPackets, TheAreaFollowsThePrintersPacketSize)
{
    const QByteArray packet = FontLibPacket(7, pattern(100), 2048);
    EXPECT_EQ(packet.size(), 2048 + 12);
    EXPECT_EQ(le16(packet, 8), 100);
    EXPECT_EQ(le16(packet, packet.size() - 2), ByteSum16(packet.constData(), packet.size() - 2));
}

// An 11-byte reply is Incomplete while its byte 10 is zero but Refused once that byte is 1. A
// reply for another index, or one whose byte 8 is nonzero, is Refused; a correct reply with a
// wrong sum is BadChecksum.
TEST(FontLibPackets, AcknowledgementsAreJudgedWholeAndByTheirSum)
{
    const QByteArray packet = FontLibPacket(3, pattern(10));
    const QByteArray other = FontLibPacket(4, pattern(10));
    const QByteArray good = ackFor(packet);
    struct Case {
        const char *what;
        QByteArray ack;
        FontLibAck verdict;
    };
    const Case cases[] = {
        {"taken", good, FontLibAck::Taken},
        {"nothing", QByteArray(), FontLibAck::Incomplete},
        {"eleven bytes, no answer yet", good.left(11).replace(10, 1, QByteArray(1, '\0')),
         FontLibAck::Incomplete},
        {"eleven bytes already answering", good.left(11).replace(10, 1, QByteArray(1, '\x01')),
         FontLibAck::Refused},
        {"another packet's answer", ackFor(other), FontLibAck::Refused},
        {"not taken", ackFor(packet, 1), FontLibAck::Refused},
        {"wrong sum", ackFor(packet, 0, 1), FontLibAck::BadChecksum},
    };
    for (const Case &c : cases)
        EXPECT_EQ(JudgeFontLibAck(packet, c.ack), c.verdict) << c.what;
}

TEST(FontLibPackets, PacketSizesOfZeroOrAbsurdAreRefused)
{
    // Only sizes from 1 to FontLibMaxArea are accepted and returned as int. Zero, negatives, one
    // over the maximum and 2^31 give no value.
    for (const qint64 refused : {qint64(0), qint64(-1), qint64(FontLibMaxArea) + 1, qint64(1) << 31})
        EXPECT_FALSE(CheckedFontLibArea(refused)) << refused;
    for (const qint64 taken : {qint64(1), qint64(2048), qint64(FontLibMaxArea)})
        EXPECT_EQ(CheckedFontLibArea(taken), int(taken));
}

TEST(FontLibRecords, RecordsMoveTheBarAndTellTheEnd)
{
    const FontLibTexts texts; // keys stand for their texts
    const QString success = QStringLiteral("Lang_Word_Download Lang_Word_SuccessLang_Word_Exclamation");
    const QString failure = QStringLiteral("Lang_Word_Download Lang_Word_failLang_Word_Exclamation msgRP");

    // In this kind-2 record, DownedSizeNum 5120 moves the bar to 5, in KiB. The label shows the
    // done and total sizes in KiB: 1048576 / 1024 = 1024.
    auto effect = ReadFontLibRecord(
        record(1, 2, {{}, {}, "CurrPkgIdx:4", "TotalSize:1048576", "DownedSizeNum:5120"}), texts);
    EXPECT_EQ(effect.barPosition, 5);
    EXPECT_EQ(effect.label, QStringLiteral("5 KiB / 1024 KiB"));

    // Kind-3 records set bar and label properties; the text after the colon is the value.
    EXPECT_EQ(ReadFontLibRecord(record(1, 3, {{}, "proA.Max:17"}), texts).barMaximum, 17);
    EXPECT_EQ(ReadFontLibRecord(record(1, 3, {{}, "proA.Visible:0"}), texts).barVisible, false);
    EXPECT_EQ(ReadFontLibRecord(record(1, 3, {{}, "LblPInfo.Visible:1"}), texts).labelVisible, true);

    // DownResState 1 or 0 sets downloaded and a label assembled from the success or failure keys.
    effect = ReadFontLibRecord(record(1, 4, {{}, "DownResState:1"}), texts);
    EXPECT_EQ(effect.downloaded, true);
    EXPECT_EQ(effect.label, success);
    effect = ReadFontLibRecord(record(1, 4, {{}, "DownResState:0"}), texts);
    EXPECT_EQ(effect.downloaded, false);
    EXPECT_EQ(effect.label, failure);

    // DownResState_2 together with Res_DownSeconds gives the success text followed by the seconds
    // in parentheses.
    effect = ReadFontLibRecord(record(1, 4, {{}, "DownResState_2:1", "Res_DownSeconds:12"}), texts);
    EXPECT_EQ(effect.endText, success + QStringLiteral("(12s)"));
    EXPECT_TRUE(ReadFontLibRecord(record(1, 4, {{}, "ThdFinished:1"}), texts).finished);
    EXPECT_EQ(ReadFontLibRecord(record(1, 4, {{}, "OpenPortState:0"}), texts).label,
              QStringLiteral("Lang_OpenPortFail1"));
    EXPECT_EQ(ReadFontLibRecord(record(1, 4, {{}, "DownPkgResponseState:0"}), texts).label,
              QStringLiteral("Lang_All_00210082_21"));

    FontLibTexts filled;
    // The lookup's template takes the printer word's key as {0} and the read count as {1}.
    filled.lookup = [](const QString &key) {
        return key == QLatin1String("Lang_All_00210082_24") ? QStringLiteral("waiting for {0}, read {1}")
                                                            : key;
    };
    EXPECT_EQ(ReadFontLibRecord(record(1, 4, {{}, "DownPkgResponseReadTimeNum:3"}), filled).label,
              QStringLiteral("waiting for Lang_Word_Prt, read 3"));

    // Another channel's records and unknown names change nothing.
    const FontLibRecordEffect other = ReadFontLibRecord(record(2, 4, {{}, "ThdFinished:1"}), texts);
    EXPECT_FALSE(other.finished);
    const FontLibRecordEffect unknown = ReadFontLibRecord(record(1, 4, {{}, "Something:1"}), texts);
    // For an unknown name, label, downloaded and finished all stay unset.
    EXPECT_FALSE(unknown.label || unknown.downloaded || unknown.finished);
}
