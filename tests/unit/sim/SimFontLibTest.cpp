// The virtual printer's side of the font library: both requests, packets checked by
// index, length and sum, a packet sent again taken once, the library kept byte for
// byte, and the faults of the transfer.
#include "SimBytes.h"
#include "VirtualPrinter.h"

#include <QtEndian>
#include <gtest/gtest.h>

using vexel::sim::SimFault;
using vexel::sim::VirtualPrinter;

namespace
{

// Written out here rather than taken from either side's builder.
QByteArray packet(quint32 index, const QByteArray &payload, int area, int sumDelta = 0)
{
    // Four fixed bytes, the index in two little-endian bytes and two zero bytes, the payload
    // length in two bytes, the payload padded to area with 0xff, then a 16-bit sum of all earlier
    // bytes; a nonzero sumDelta makes that sum wrong. With area 4096 a packet is 10 + 4096 + 2 =
    // 4108 bytes.
    QByteArray bytes = QByteArray::fromHex("ddccbbaa");
    bytes.append(char(index & 0xff)).append(char(index >> 8 & 0xff)).append('\0').append('\0');
    bytes.append(char(payload.size() & 0xff)).append(char(payload.size() >> 8));
    bytes += payload + QByteArray(area - payload.size(), '\xff');
    quint32 sum = sumDelta;
    for (const char c : bytes)
        sum += quint8(c);
    return bytes.append(char(sum & 0xff)).append(char(sum >> 8 & 0xff));
}

bool taken(const QByteArray &ack, const QByteArray &sent)
{
    // An ack takes the packet when it is 12 bytes long, echoes the packet's first eight bytes and
    // has zero in bytes 8 and 9.
    return ack.size() == 12 && ack.left(8) == sent.left(8) && ack.at(8) == 0 && ack.at(9) == 0;
}

} // namespace

TEST(SimFontLib, BothWaysKeepTheLibraryByteForByte)
{
    struct Way {
        const char *action;
        QByteArray answer;
        int area;
    };
    // The two requests answer differently and take packets of different areas.
    for (const Way &way : {Way{"font_download_quick", "OK", 4096},
                           Way{"font_download_lib", QByteArray::fromHex("4f4b00080000"), 2048}}) {
        SCOPED_TRACE(way.action);
        VirtualPrinter printer;
        EXPECT_EQ(printer.feed(simbytes::text(QByteArray("do \"") + way.action + '"')).reply, way.answer);
        // area + 300 bytes make two packets, the second with 300 payload bytes and the rest
        // padding.
        const QByteArray library = QByteArray(way.area + 300, 'x');
        const QByteArray first = packet(0, library.left(way.area), way.area);
        EXPECT_TRUE(taken(printer.feed(first).reply, first));
        // A packet sent again after a lost acknowledgement is answered but kept once.
        EXPECT_TRUE(taken(printer.feed(first).reply, first));
        const QByteArray last = packet(1, library.mid(way.area), way.area);
        EXPECT_TRUE(taken(printer.feed(last).reply, last));
        // Equal to the library despite the repeated first packet and the padding on the last one.
        EXPECT_EQ(printer.fontLib().library(), library);
        EXPECT_EQ(printer.fontLib().way(), QByteArray(way.action));
    }
}

TEST(SimFontLib, BadPacketsAreRefusedAndFaultsShow)
{
    VirtualPrinter printer;
    printer.feed(simbytes::text(R"(do "font_download_quick")"));
    const QByteArray wrongSum = packet(0, "abc", 4096, 1);
    const QByteArray ack = printer.feed(wrongSum).reply;
    ASSERT_EQ(ack.size(), 12);
    // Byte 8 of the ack is 1 for a wrong sum.
    EXPECT_EQ(ack.at(8), 1) << "a packet whose sum is wrong is not taken";
    // Index 5 arrives when nothing has been taken yet.
    const QByteArray skipped = packet(5, "abc", 4096);
    EXPECT_FALSE(taken(printer.feed(skipped).reply, skipped)) << "packets arrive in order";

    printer.setFault(SimFault{SimFault::Mode::LoseAck, 0});
    // LoseAck with 0 means the packet gets no answer at all.
    EXPECT_TRUE(printer.feed(packet(0, QByteArray(4096, 'a'), 4096)).reply.isEmpty());
    printer.setFault(SimFault{SimFault::Mode::BadChecksum, 1});
    const QByteArray second = packet(1, "end", 4096);
    const QByteArray badAck = printer.feed(second).reply;
    ASSERT_EQ(badAck.size(), 12);
    // With BadChecksum the ack's first ten bytes are right, but its trailing sum does not match
    // them.
    EXPECT_EQ(badAck.left(10), second.left(8) + QByteArray(2, '\0'));
    quint32 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += quint8(badAck.at(i));
    EXPECT_NE(qFromLittleEndian<quint16>(badAck.constData() + 10), quint16(sum));

    // RefuseStart turns the start request away with "NO".
    printer.setFault(SimFault::of(SimFault::Mode::RefuseStart));
    EXPECT_EQ(printer.feed(simbytes::text(R"(do "font_download_quick")")).reply, QByteArray("NO"));
}
