// The bytes of a firmware update and of the boot environment, and the judgement of
// the printer's answers about packet sizes and the stream start.
#include "firmware/EnvImage.h"
#include "firmware/FirmwareFrames.h"
#include "firmware/FirmwareImageHeader.h"
#include "protocol/PacketChecksums.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace
{

// Turns a hex string into raw bytes, so expected frames can be written out byte by byte.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Reads four bytes at offset at as a little-endian unsigned 32-bit number; the caller keeps at + 4
// within the array.
quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

TEST(FirmwareBytes, OtaPacketCarriesOffsetLengthAndPayloadChecksum)
{
    const QByteArray image = QByteArray(10, 'a') + QByteArray("xyz");
    // The 13-byte image is read from offset 10 with a packet size of 8192. The payload is the
    // three bytes left ("xyz"), so the length is clipped to what remains rather than padded to the
    // packet size.
    const QByteArray packet = OtaPacket(image, 10, 8192);
    // The packet opens with a fixed 17-byte head; offset, length and payload CRC follow at bytes
    // 17, 21 and 25, and the payload starts at OtaPacketHeadSize.
    EXPECT_EQ(packet.left(OtaHeadSize), hex("1B1C2620563120646F20226F7461220D0A"));
    EXPECT_EQ(le32(packet, 17), 10u);
    EXPECT_EQ(le32(packet, 21), 3u);
    EXPECT_EQ(le32(packet, 25), PacketCrc32(QByteArray("xyz")));
    EXPECT_EQ(packet.mid(OtaPacketHeadSize), QByteArray("xyz"));
}

TEST(FirmwareBytes, StreamStartNamesTheImageAndItsSize)
{
    // The start frame is the same command prefix followed by the command line, then the image name
    // and its byte count, separated by a comma and ending with a comma.
    EXPECT_EQ(StreamStartFrame(QStringLiteral("fw.img"), 20000),
              hex("1B1C2620563120") + "do \"update_firmware\"\r\nfw.img,20000,");
}

// Only "OK", with or without a trailing CRLF, is accepted. "OKAY" fails like "NO", so a reply that
// merely starts with OK is not taken. An empty reply and the single byte 58h each get their own
// code.
TEST(FirmwareBytes, StreamStartAnswers)
{
    const struct {
        QByteArray reply;
        QString fault;
    } cases[] = {
        {"OK", {}},
        {"OK\r\n", {}},
        {{}, QStringLiteral("(ERRNO:01)")},
        {hex("58"), QStringLiteral("(ERRNO:03)")},
        {"NO\r\n", QStringLiteral("(ERRNO:02)(4)")},
        {"OKAY", QStringLiteral("(ERRNO:02)(4)")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StreamStartFault(c.reply), c.fault) << c.reply.toHex().constData();
}

// The reply is read as a four-byte little-endian size: 00040000 is 1024 and 88130000 is 5000. The
// stream size is taken as it is, except that zero is refused. A reply that is not exactly four
// bytes falls back to 8192 for streaming and 1024 for OTA. For OTA, 5000 rounds down to 4096.
TEST(FirmwareBytes, PacketSizesThePrinterReports)
{
    const struct {
        QByteArray reply;
        std::optional<qint32> stream;
        std::optional<qint32> ota;
    } cases[] = {
        {hex("00040000"), 1024, 1024},
        {hex("88130000"), 5000, 4096}, // OTA rounds down to whole KiB
        {hex("E8030000"), 1000, 1024}, // ... and 0 KiB becomes 1024
        {{}, 8192, 1024},              // nothing said: the defaults
        {hex("0004"), 8192, 1024},     // not the 4 bytes of a size
        {hex("00000000"), std::nullopt, 1024},
        {hex("00000001"), std::nullopt, std::nullopt}, // 16 MiB: a garbled reply
        {hex("00000100"), 65536, 65536},               // the largest size taken
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StreamPacketSize(c.reply), c.stream) << c.reply.toHex().constData();
        EXPECT_EQ(OtaPacketSize(c.reply), c.ota) << c.reply.toHex().constData();
    }
}

TEST(FirmwareBytes, ByteProgressSplitsIntoMibKibAndBytes)
{
    // The first number fills {3} to {5} and the second fills {0} to {2}, each split into MiB, KiB
    // and bytes. 1029 is 0 MiB, 1 KiB and 5 bytes; 3·1048576 + 2048 + 7 is 3 MiB, 2 KiB and 7
    // bytes.
    EXPECT_EQ(FormatByteProgress(QStringLiteral("{3}.{4}.{5}/{0}.{1}.{2}"), 1024 + 5, 3 * 1048576 + 2048 + 7),
              QStringLiteral("0.1.5/3.2.7"));
}

TEST(FirmwareBytes, StandardCrcIsTheUsualCrc32)
{
    // 0xCBF43926 is the well-known check value of the standard CRC-32 over "123456789".
    EXPECT_EQ(StandardCrc32(QByteArray("123456789")), 0xCBF43926u);
    // The packet checksum starts its register at 0 instead: a different value.
    EXPECT_NE(PacketCrc32(QByteArray("123456789")), 0xCBF43926u);
}

TEST(EnvImage, EnteredTextCompletesTheFilesLastLine)
{
    // EnvText appends the entered serial to the file's last line, drops the final newline and
    // replaces each CRLF line end with a single NUL. Here that gives 14 bytes.
    const QByteArray text = EnvText("a=1\r\nserial=\n", QStringLiteral("123"));
    EXPECT_EQ(text, QByteArray("a=1\0serial=123", 14));
    const QByteArray image = EnvImage(text);
    ASSERT_EQ(image.size(), EnvImageSize);
    // Reading one byte past the text's 14 bytes finds a zero, so the zero fill also ends the text.
    EXPECT_EQ(image.mid(4, 15), QByteArray("a=1\0serial=123\0", 15));
    EXPECT_EQ(image.mid(4 + text.size()), QByteArray(EnvImageSize - 4 - text.size(), '\0'));
    // The first four bytes hold the standard CRC-32 of everything after them, padding included.
    EXPECT_EQ(le32(image, 0), StandardCrc32(image.mid(4)));
}

TEST(EnvImage, HeaderNamesTheBlocksChecksumSizeAndKind)
{
    // The header is EnvHeaderSize bytes: the CRC of the whole image at 0, 65536 at 4, the kind
    // byte 5 at 8, and 67 zeros after that.
    const QByteArray image = EnvImage("a=1");
    const QByteArray header = EnvHeader(image);
    ASSERT_EQ(header.size(), EnvHeaderSize);
    EXPECT_EQ(le32(header, 0), StandardCrc32(image));
    EXPECT_EQ(le32(header, 4), 65536u);
    EXPECT_EQ(header.at(8), 5);
    EXPECT_EQ(header.mid(9), QByteArray(67, '\0'));
}

TEST(EnvImage, TextBeyondTheRoomIsRefusedAndTheFileMustExist)
{
    // Text of exactly EnvTextRoom bytes still fits; one byte more makes EnvImage return an empty
    // array.
    EXPECT_EQ(EnvImage(QByteArray(EnvTextRoom, 'x')).size(), EnvImageSize);
    EXPECT_TRUE(EnvImage(QByteArray(EnvTextRoom + 1, 'x')).isEmpty());

    QTemporaryDir dir;
    QByteArray image;
    // Without env.txt in the directory the build stops with FileMissing.
    EXPECT_EQ(BuildEnvImage(dir.path(), QStringLiteral("1"), image), EnvBuildFault::FileMissing);
    QFile file(dir.filePath(QStringLiteral("env.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("serial=\n");
    file.close();
    QString detail;
    // The file's "serial=" adds 7 bytes to the EnvTextRoom digits, and detail reports that full
    // length, EnvTextRoom + 7.
    EXPECT_EQ(BuildEnvImage(dir.path(), QString(EnvTextRoom, QLatin1Char('9')), image, &detail),
              EnvBuildFault::TooLong);
    EXPECT_EQ(detail, QString::number(EnvTextRoom + 7));
    EXPECT_EQ(BuildEnvImage(dir.path(), QStringLiteral("42"), image), EnvBuildFault::None);
    EXPECT_EQ(image.mid(4, 9), QByteArray("serial=42"));
}

TEST(FirmwareImageHeader, NamesModelAndVersionAndIsOptional)
{
    // MakeFirmwareImage puts an ImageHeaderSize header before the body. The header holds the
    // model, the version, the body length and the standard CRC-32 of the body.
    const QByteArray image = MakeFirmwareImage(QStringLiteral("VX-I400T"), QStringLiteral("5.09"), "body");
    ASSERT_EQ(image.size(), ImageHeaderSize + 4);
    const std::optional<FirmwareImageHeader> header = ReadImageHeader(image);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->model, QStringLiteral("VX-I400T"));
    EXPECT_EQ(header->version, QStringLiteral("5.09"));
    EXPECT_EQ(header->bodyLength, 4u);
    EXPECT_EQ(header->bodyCrc, StandardCrc32(QByteArray("body")));
    // A buffer of 200 'x' bytes and a buffer one byte short of the header are both rejected.
    EXPECT_FALSE(ReadImageHeader(QByteArray(200, 'x')));
    EXPECT_FALSE(ReadImageHeader(image.left(ImageHeaderSize - 1)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fw.img"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(image);
    file.close();
    // The model comparison ignores case: "vx-i400t" fits an image made for VX-I400T.
    EXPECT_TRUE(InspectFirmwareImage(path, QStringLiteral("vx-i400t")).fitsModel);
    // A different model still reads, with the file size reported, but does not fit; a missing file
    // is not readable at all.
    const ImageInspection other = InspectFirmwareImage(path, QStringLiteral("VX-I430T"));
    EXPECT_TRUE(other.readable);
    EXPECT_EQ(other.size, ImageHeaderSize + 4);
    EXPECT_FALSE(other.fitsModel);
    EXPECT_FALSE(InspectFirmwareImage(dir.filePath(QStringLiteral("none.img")), {}).readable);
}
