// The virtual printer's firmware loader, fed bytes directly: each way of taking an
// image, its checks and result codes, the restart with the new version, the faults.
#include "SimFirmware.h"
#include "VirtualPrinter.h"

#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

using namespace vexel::sim;

namespace
{

// The same seven bytes simbytes::prefix gives, written out again here.
const QByteArray Prefix("\x1b\x1c\x26\x20\x56\x31\x20", 7);

QByteArray doFrame(const QByteArray &action)
{
    return Prefix + "do \"" + action + "\"\r\n";
}

// The image as the printer's own build makes it: header with model, version, length, CRC.
QByteArray image(const QByteArray &model, const QByteArray &version, const QByteArray &body)
{
    // The 76-byte header holds four marker bytes at 0, the model at 4, the version text at 28, the
    // body length at 44 and the body's standardCrc at 48, both numbers little-endian. replace
    // keeps the header at 76 bytes.
    QByteArray head(76, '\0');
    head.replace(0, 4, "VXFW");
    head.replace(4, model.size(), model);
    head.replace(28, version.size(), version);
    qToLittleEndian(quint32(body.size()), head.data() + 44);
    qToLittleEndian(SimFirmware::standardCrc(body), head.data() + 48);
    return head + body;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The packet checksum: reflected CRC-32 with the register starting at 0.
quint32 packetCrc(const QByteArray &bytes)
{
    // The register starts at 0 but the complement still runs at the end, so an empty payload gives
    // 0xFFFFFFFF.
    quint32 reg = 0;
    for (const char c : bytes) {
        reg ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg >> 1) ^ ((reg & 1u) ? 0xEDB88320u : 0u);
    }
    return ~reg;
}

// Each packet is the ota frame followed by offset, payload size and payload checksum, then the
// payload. The size is what mid actually returned, so the last packet is shorter: a 2076-byte
// image in 1024-byte steps goes at offsets 0, 1024 and 2048, the last with 28 bytes.
QByteArray otaPacket(const QByteArray &data, quint32 offset, quint32 length)
{
    const QByteArray payload = data.mid(offset, length);
    return doFrame("ota") + le32(offset) + le32(quint32(payload.size())) + le32(packetCrc(payload)) + payload;
}

class SimFirmwareTest : public ::testing::Test
{
protected:
    // With no reboot delay, a restart takes effect within the feed that causes it.
    void SetUp() override { printer.setRebootDelay(0); }
    // A missing value reads as empty rather than failing.
    QByteArray version() const { return printer.state().value("printer_version").value_or(QByteArray()); }

    VirtualPrinter printer{2, "VX-I400T"};
    // A 76-byte header plus a 3000-byte body gives 3076 bytes, for the fixture printer's own
    // model.
    const QByteArray fresh = image("VX-I400T", "5.09", QByteArray(3000, 'b'));
};

} // namespace

TEST_F(SimFirmwareTest, RawStreamNeedsItsSizeAndTheEndMarkerThenRestartsWithTheNewVersion)
{
    // Start, name and size in one write, the image glued to the end marker.
    SimOutput out =
        printer.feed(doFrame("update_firmware") + "fw.img," + QByteArray::number(fresh.size()) + ",");
    // The start is answered "OK" once the name and size arrive with the start frame. The first
    // 1000 bytes get no answer, and the rest together with "^END" gets one zero byte and a
    // restart.
    EXPECT_EQ(out.reply, "OK");
    out = printer.feed(fresh.left(1000));
    EXPECT_TRUE(out.reply.isEmpty());
    out = printer.feed(fresh.mid(1000) + "^END");
    EXPECT_EQ(out.reply, QByteArray(1, '\0'));
    EXPECT_TRUE(out.restart);
    EXPECT_EQ(version(), "5.09");
    EXPECT_EQ(printer.state().value("version"), "5.09");
}

TEST_F(SimFirmwareTest, HeaderImageIsAnsweredAfterItsHeadAndTakesEffectOnReset)
{
    // The dfu start gets no answer. The head is answered as soon as its 76 bytes are in, then the
    // body, each with one zero byte.
    EXPECT_TRUE(printer.feed(doFrame("dfu")).reply.isEmpty());
    EXPECT_EQ(printer.feed(fresh.left(76)).reply, QByteArray(1, '\0'));
    EXPECT_EQ(printer.feed(fresh.mid(76)).reply, QByteArray(1, '\0'));
    // The new image is stored, but the version changes only at reset_printer.
    EXPECT_NE(version(), "5.09");
    EXPECT_TRUE(printer.feed(doFrame("reset_printer")).restart);
    EXPECT_EQ(version(), "5.09");
}

TEST_F(SimFirmwareTest, ResultCodesForImagesThePrinterRefuses)
{
    QByteArray corrupt = fresh;
    // Index 100 lies past the 76-byte header, so the head still passes and only the body's CRC
    // fails.
    corrupt[100] = 'X';
    const struct {
        const char *name;
        QByteArray image;
        QByteArray headAnswer;
        QByteArray verdict;
    } cases[] = {
        {"no header", QByteArray(300, 'z'), QByteArray(1, '\2'), {}},
        {"other model", image("VX-M400T", "2.40", "body"), QByteArray(1, '\4'), {}},
        {"body corrupted", corrupt, QByteArray(1, '\0'), QByteArray(1, '\3')},
    };
    const QByteArray before = version();
    // The same printer takes each case, so each starts over with dfu and ends with a reset that
    // must leave the old version.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        printer.feed(doFrame("dfu"));
        EXPECT_EQ(printer.feed(c.image.left(76)).reply, c.headAnswer);
        // Images refused at their head get no verdict on a body.
        if (!c.verdict.isEmpty()) {
            EXPECT_EQ(printer.feed(c.image.mid(76)).reply, c.verdict);
        }
        printer.feed(doFrame("reset_printer"));
        EXPECT_EQ(version(), before);
    }
}

TEST_F(SimFirmwareTest, PacketStreamIsAcknowledgedPacketByPacketAndClosedByTheEndMarker)
{
    VirtualPrinter keyPrinter{1, "VX-R58"};
    keyPrinter.setRebootDelay(0);
    const QByteArray fw = image("VX-R58", "V20.04.00", QByteArray(2000, 'k'));
    // The 2076-byte image goes in three packets with no start frame. Each ack is eight bytes whose
    // last byte is the result code, 0 for taken.
    for (quint32 offset = 0; offset < quint32(fw.size()); offset += 1024) {
        const QByteArray ack = keyPrinter.feed(otaPacket(fw, offset, 1024)).reply;
        ASSERT_EQ(ack.size(), 8);
        EXPECT_EQ(ack.at(7), 0);
    }
    QByteArray broken = otaPacket(fw, 0, 1024);
    // The ota frame is 17 bytes and the packet head 12 more, so byte 40 is payload byte 11 and the
    // checksum no longer matches, giving code 3. A fresh printer takes this packet so keyPrinter's
    // stream is not disturbed.
    broken[40] = 'Q';
    EXPECT_EQ(VirtualPrinter(1, "VX-R58").feed(broken).reply.at(7), 3);
    // Here the end marker alone closes the stream and restarts the printer.
    const SimOutput end = keyPrinter.feed("^END");
    EXPECT_EQ(end.reply, QByteArray(1, '\0'));
    EXPECT_TRUE(end.restart);
    EXPECT_EQ(keyPrinter.state().value("printer_version"), "V20.04.00");
}

TEST_F(SimFirmwareTest, EnvironmentBlockIsCheckedAndKept)
{
    // The block's first four bytes hold the CRC of the rest, and its entries end in zero bytes.
    // The inner CRC is written first because the header's CRC covers the whole block, inner CRC
    // included.
    QByteArray block(65536, '\0');
    block.replace(4, 14, QByteArray("a=1\0serial=123", 14));
    qToLittleEndian(SimFirmware::standardCrc(block.mid(4)), block.data());
    QByteArray header(76, '\0');
    qToLittleEndian(SimFirmware::standardCrc(block), header.data());
    qToLittleEndian(quint32(65536), header.data() + 4);
    header[8] = 5;
    printer.feed(doFrame("dfu"));
    EXPECT_EQ(printer.feed(header).reply, QByteArray(1, '\0'));
    EXPECT_EQ(printer.feed(block).reply, QByteArray(1, '\0'));
    // The zero bytes after the last entry yield no further entries.
    EXPECT_EQ(printer.firmware().environment(), (QByteArrayList{"a=1", "serial=123"}));
}

TEST_F(SimFirmwareTest, OtaRequestRestartsIntoTheUpdateStateAndTheLastPacketEndsIt)
{
    VirtualPrinter ota{2, "VX-M400T"};
    ota.setRebootDelay(0);
    // With no reboot delay the first ota request restarts at once. Asked again, the printer is
    // already in the update state and does not restart.
    EXPECT_TRUE(ota.feed(doFrame("ota")).restart);
    EXPECT_FALSE(ota.feed(doFrame("ota")).restart); // asked again after the reconnect
    const QByteArray fw = image("VX-M400T", "2.40", QByteArray(5000, 'o'));
    SimOutput out;
    // 5076 bytes in 4096-byte steps make two packets; the last one's reply carries the restart,
    // with no end marker needed.
    for (quint32 offset = 0; offset < quint32(fw.size()); offset += 4096) {
        out = ota.feed(otaPacket(fw, offset, 4096));
        EXPECT_EQ(out.reply.at(7), 0);
    }
    EXPECT_TRUE(out.restart);
    EXPECT_EQ(ota.state().value("version"), "2.40");
}

TEST_F(SimFirmwareTest, LoaderFaults)
{
    // A fresh printer for each fault, so one fault's state cannot reach the next.
    const auto faulty = [](SimFault::Mode mode) {
        auto p = std::make_unique<VirtualPrinter>(2, "VX-I400T");
        p->setFault(SimFault::of(mode));
        return p;
    };
    // RefuseStart answers the start frame with "X".
    EXPECT_EQ(faulty(SimFault::Mode::RefuseStart)->feed(doFrame("update_firmware") + "a,10,").reply, "X");

    const auto lost = faulty(SimFault::Mode::LoseAck);
    lost->feed(doFrame("dfu"));
    EXPECT_TRUE(lost->feed(fresh.left(76)).reply.isEmpty());

    const auto wrong = faulty(SimFault::Mode::BadChecksum);
    wrong->feed(doFrame("dfu"));
    // BadChecksum lets the head pass but gives verdict 3 for a body that is sound.
    EXPECT_EQ(wrong->feed(fresh.left(76)).reply, QByteArray(1, '\0'));
    EXPECT_EQ(wrong->feed(fresh.mid(76)).reply, QByteArray(1, '\3'));
}

TEST_F(SimFirmwareTest, BootingPrinterHearsNothingUntilItIsUp)
{
    // With a 200 ms reboot, reads are ignored while the printer is booting.
    printer.setRebootDelay(200);
    printer.feed(doFrame("dfu"));
    printer.feed(fresh.left(76));
    printer.feed(fresh.mid(76));
    printer.feed(doFrame("reset_printer"));
    const QByteArray ask = Prefix + "getval \"version\"\r\n";
    EXPECT_TRUE(printer.feed(ask).reply.isEmpty());
    // Polls in real time until the boot ends; then the new version answers.
    while (printer.booting())
        QThread::msleep(20);
    EXPECT_EQ(printer.feed(ask).reply, "5.09");
}
