// The faults the printer can show, on the printer object itself.
#include "SimBytes.h"
#include "VirtualPrinter.h"

#include <gtest/gtest.h>

using namespace simbytes;
using vexel::sim::SimFault;
using vexel::sim::VirtualPrinter;
using Mode = SimFault::Mode;

// Each form must parse to its fault, and faultText must give the same text back. A missing or
// negative number, a number that is not one, and an unknown word are all refused with nullopt.
TEST(SimFault, CommandLineForms)
{
    struct Case {
        const char *text;
        std::optional<SimFault> fault;
    };
    const Case cases[] = {
        {"none", SimFault::none()},
        {"no-reply", SimFault::of(Mode::NoReply)},
        {"delay:250", SimFault::delay(250)},
        {"short", SimFault::of(Mode::Short)},
        {"garbage", SimFault::of(Mode::Garbage)},
        {"disconnect-after:19", SimFault::disconnectAfter(19)},
        {"fragments", SimFault::of(Mode::Fragments)},
        {"junk", SimFault::of(Mode::Junk)},
        {"huge:1048576", SimFault::huge(1048576)},
        {"busy", SimFault::of(Mode::Busy)},
        {"refuse-files", SimFault::of(Mode::RefuseFiles)},
        {"lost-ack", SimFault::of(Mode::LostAck)},
        {"huge:", std::nullopt},
        {"refuse-start", SimFault::of(Mode::RefuseStart)},
        {"lose-ack:3", SimFault{Mode::LoseAck, 3}},
        {"bad-checksum:0", SimFault{Mode::BadChecksum, 0}},
        {"lose-ack:", std::nullopt},
        {"delay:", std::nullopt},
        {"delay:-5", std::nullopt},
        {"disconnect-after:x", std::nullopt},
        {"slow", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto parsed = vexel::sim::parseFault(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed, c.fault) << c.text;
        // Only parsed forms are turned back into text.
        if (parsed) {
            EXPECT_EQ(vexel::sim::faultText(*parsed), QString::fromLatin1(c.text));
        }
    }
}

// The state still changes and the frames are still recorded: only the answer suffers.
TEST(SimFault, ReplyFaultsChangeOnlyTheAnswer)
{
    struct Case {
        SimFault fault;
        QByteArray reply;
        qint64 delayMs;
    };
    // One feed carries three frames: the setval gets no answer, the getval answers "300", and
    // getKey 253 answers two bytes, so the clean reply is those five bytes. Short keeps half of
    // each reply, rounding down: 3 bytes give 1 and 2 bytes give 1. Junk puts the same six bytes
    // before each reply, and huge(4) puts four x after each.
    const Case cases[] = {
        {SimFault::none(), "300" + hex("cb00"), 0},
        {SimFault::of(Mode::NoReply), "", 0},
        {SimFault::delay(250), "300" + hex("cb00"), 250},
        {SimFault::of(Mode::Short), "3" + hex("cb"), 0}, // each reply cut to its first half
        {SimFault::of(Mode::Junk), hex("0d0a00fffe7e") + "300" + hex("0d0a00fffe7e cb00"), 0},
        {SimFault::huge(4), "300xxxx" + hex("cb00") + "xxxx", 0},
        {SimFault::of(Mode::Fragments), "300" + hex("cb00"), 0}, // the endpoint cuts it up
    };
    for (const Case &c : cases) {
        VirtualPrinter printer;
        printer.setFault(c.fault);
        const auto out = printer.feed(text(R"(setval "dpi" "300")") + text(R"(getval "dpi")") + getKey(253, 2));
        EXPECT_EQ(out.reply, c.reply) << qPrintable(faultText(c.fault));
        EXPECT_EQ(out.delayMs, c.delayMs);
        EXPECT_FALSE(out.disconnect);
        // Whatever the fault, the setval still took effect and all three frames were recorded.
        EXPECT_EQ(printer.state().value("dpi"), QByteArray("300"));
        EXPECT_EQ(printer.recordedFrames().size(), 3);
    }
}

TEST(SimFault, GarbageIsNeverTheReplyNorProtocolBytes)
{
    VirtualPrinter printer;
    printer.setFault(SimFault::of(Mode::Garbage));
    // Twenty seeds give different garbage. Each reply must be longer than three bytes with every
    // byte 0x80 or above, so none of it reads as the ASCII reply.
    for (quint32 seed = 0; seed < 20; ++seed) {
        printer.setRandomSeed(seed);
        const QByteArray reply = printer.feed(text(R"(getval "dpi")")).reply;
        EXPECT_GT(reply.size(), 3);
        for (const char b : reply)
            EXPECT_GE(quint8(b), 0x80) << "seed " << seed;
    }
    EXPECT_TRUE(printer.feed(text(R"(setval "dpi" "300")")).reply.isEmpty()); // silence stays silence
}

TEST(SimFault, DisconnectAfterCountsBytesPerLink)
{
    const QByteArray first = getKey(253, 2);
    const QByteArray second = text(R"(getval "dpi")");
    VirtualPrinter printer;
    // The limit lets the whole first frame through and then three bytes of the second.
    printer.setFault(SimFault::disconnectAfter(first.size() + 3));

    auto out = printer.feed(first);
    EXPECT_EQ(out.reply, hex("cb00"));
    EXPECT_FALSE(out.disconnect);
    out = printer.feed(second); // only 3 more bytes get through, then the link breaks
    EXPECT_TRUE(out.reply.isEmpty());
    EXPECT_TRUE(out.disconnect);
    // The cut second frame is not recorded.
    EXPECT_EQ(printer.recordedFrames(), QList<QByteArray>{first});

    printer.resetLink(); // the next connection starts counting afresh
    out = printer.feed(second);
    // "203" because this printer was never given another dpi.
    EXPECT_EQ(out.reply, "203");
    EXPECT_FALSE(out.disconnect);
}

// Faults that depend on what is asked: a busy printer tells only its status (printing),
// a full one refuses every download announcement, a lossy line eats one packet's answer.
TEST(SimFault, BusyPrinterAnswersOnlyItsStatus)
{
    struct Case {
        int generation;
        QByteArray status;
    };
    // The busy status differs between generation 1 and generation 2.
    const Case cases[] = {{1, hex("1000000000")}, {2, hex("efffffffff")}};
    for (const Case &c : cases) {
        VirtualPrinter printer(c.generation);
        printer.setFault(SimFault::of(Mode::Busy));
        // Neither the text read nor the key read gets an answer while busy.
        EXPECT_TRUE(printer.feed(text(R"(getval "dpi")") + getKey(253, 2)).reply.isEmpty());
        EXPECT_EQ(printer.feed(text(R"(getval "printer_status")")).reply, c.status);
    }
}

TEST(SimFault, RefusedFilesAndALostAcknowledgement)
{
    VirtualPrinter printer(2);
    printer.setFault(SimFault::of(Mode::RefuseFiles));
    // The download announcement is refused with "NO" and the file_info setval with "NO" and a line
    // feed; both end up in refusedFrames.
    EXPECT_EQ(printer.feed(text(R"(do "download" "bitmaps" "a.bmp")")).reply, QByteArray("NO"));
    EXPECT_EQ(printer.feed(text(R"(setval "file_info" "len:3;type:fonts;name:a.ttf;")")).reply,
              QByteArray("NO\n"));
    EXPECT_EQ(printer.refusedFrames().size(), 2);
    printer.setFault(SimFault::of(Mode::LostAck));
    EXPECT_EQ(printer.feed(text(R"(do "download" "bitmaps" "a.bmp")")).reply, QByteArray("OK"))
        << "only packet answers get lost";
}
