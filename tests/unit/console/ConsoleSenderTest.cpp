// The console's exchanges against a scripted link.
#include "../protocol/CommandLayerFixture.h"
#include "console/ConsoleSender.h"

// Drives ConsoleSender against the fixture's scripted link, which records written frames, read
// capacities and opens, while the fixture records pauses and message boxes. A single send writes
// the bytes, pauses once for 20, reads up to the 256 bytes asked for and leaves the port closed. A
// cycle counts its ticks from one on every start and closes the port when stopped.
TEST_F(CommandLayerTest, ConsoleSendOnceWritesReadsAfterTheDownloadPauseAndCloses)
{
    ConsoleSender sender(cmd);
    link.reply(QByteArray::fromHex("41420d"));
    const ConsoleReply reply = sender.SendOnce({QByteArray::fromHex("1b40"), true, 256});
    EXPECT_TRUE(reply.written);
    EXPECT_EQ(reply.received, QByteArray::fromHex("41420d"));
    EXPECT_EQ(link.state().written, QList<QByteArray>{QByteArray::fromHex("1b40")});
    EXPECT_EQ(pauses, QList<int>{20});
    EXPECT_EQ(link.state().readCapacities, QList<int>{256});
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_F(CommandLayerTest, ACycleRunCountsFromOneAgainAndReconnectsAfterAFailedWrite)
{
    ConsoleSender sender(cmd);
    const ConsoleSend send{QByteArrayLiteral("X"), false, 1};
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(sender.StartCycle());
        sender.CycleTick(send, false);
        EXPECT_EQ(sender.cycleCount(), 1);
        sender.CycleTick(send, false);
        EXPECT_EQ(sender.cycleCount(), 2);
        sender.StopCycle();
        EXPECT_FALSE(cmd.PortIsOpen);
    }

    ASSERT_TRUE(sender.StartCycle());
    // With the tick's second argument true, a failed write reopens the port without a message box,
    // and the tick still counts: 1 on this fresh start.
    link.state().writeResult = WriteFailed;
    const int opensBefore = link.state().opens;
    sender.CycleTick(send, true);
    EXPECT_EQ(link.state().opens, opensBefore + 1) << "the port is opened again quietly";
    EXPECT_EQ(sender.cycleCount(), 1);

    // Now the reopen itself fails, so the count stays at 1 and still no box is shown.
    link.state().openResult = PortOpenFailed;
    sender.CycleTick(send, true);
    EXPECT_EQ(sender.cycleCount(), 1) << "a tick whose reopen fails ends before counting";
    EXPECT_TRUE(messages.boxes.isEmpty());
}
