// Reading replies: chunk sizes, zero bytes, pauses, retries and time-outs.
#include "CommandLayerFixture.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

// Zero bytes are removed from the text, but count still reports all 7 bytes received. One read
// asks for 128 bytes, so a 200-byte reply yields 128 characters.
TEST_F(CommandLayerTest, ZeroBytesAreDroppedAndOneReadTakesAtMost128Bytes)
{
    open();
    link.reply(QByteArray("V1\0" "0.5\0", 7));
    int count = 0;
    EXPECT_EQ(cmd.GetValue(Key::version, count), QStringLiteral("V10.5"));
    EXPECT_EQ(count, 7);

    const qsizetype readsBefore = link.state().readCapacities.size();
    link.reply(QByteArray(200, 'x'));
    const QString reply = cmd.GetValue(Key::version, count);
    EXPECT_EQ(reply.size(), 128);
    EXPECT_EQ(link.state().readCapacities.at(readsBefore), 128);
}

// With no scripted reply the read times out. count is reset from 5 to 0 and the result is kept in
// LastTransportResult.
TEST_F(CommandLayerTest, AFailedReadLeavesTheReplyEmptyAndRecordsTheResult)
{
    open();
    int count = 5;
    EXPECT_TRUE(cmd.GetValue(Key::dpi, count).isEmpty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(cmd.LastTransportResult, ReadTimedOut);
}

// On a closed port the first write fails unrecorded, the port opens and the frame goes out once.
// On an open port whose writes fail, the link records both attempts, giving 3 frames in all.
TEST_F(CommandLayerTest, GetValueOpensThePortAndWritesAgainWhenTheFirstWriteFails)
{
    int count = 0;
    cmd.GetValue(Key::dpi, count); // port closed: the first write fails, the port opens, the frame goes
    EXPECT_EQ(link.state().opens, 1);
    EXPECT_EQ(link.state().written, QList<QByteArray>{CommandLayer::GetValueFrame(Key::dpi)});
    EXPECT_TRUE(cmd.PortIsOpen);

    link.state().writeResult = WriteFailed; // open, but the link refuses: one more try
    cmd.GetValue(Key::dpi, count);
    EXPECT_EQ(link.state().written.size(), 3);
}

// NET gives 250 ms whatever the caller, LPT gives 300 ms, and other ports give 50 ms except a USB
// port with the "DL" caller, which gives 20 ms.
TEST_F(CommandLayerTest, ReadPauseDependsOnThePortAndTheCaller)
{
    struct Case {
        const char *setting;
        const char *caller;
        int ms;
    };
    const Case cases[] = {{"NET,192.168.0.33", "", 250}, {"NET,10.0.0.2,9100", "DL", 250},
                          {"LPT1", "", 300},             {"USB", "", 50},
                          {"USB", "DL", 20},             {"COM1,9600,n,8,1,n", "", 50}};
    for (const Case &c : cases) {
        cmd.CurrentPortSetting = QString::fromLatin1(c.setting);
        EXPECT_EQ(cmd.ReadPauseMs(QString::fromLatin1(c.caller)), c.ms) << c.setting << " " << c.caller;
    }
}

// After the first read gets 3 bytes, the next asks only for the 7 still free. The 150 ms pause is
// taken once and all 10 bytes arrive.
TEST_F(CommandLayerTest, TimedReadAsksForTheRoomStillLeft)
{
    open();
    link.reply("abc");
    link.reply("defghij");
    char buffer[10] = {};
    int got = 0;
    EXPECT_EQ(cmd.TimedRead(buffer, 10, got, 5, 150), TransportOk);
    EXPECT_EQ(got, 10);
    ASSERT_EQ(link.state().readCapacities.size(), 2);
    EXPECT_EQ(link.state().readCapacities.at(0), 10);
    EXPECT_EQ(link.state().readCapacities.at(1), 7);
    EXPECT_EQ(pauses, QList<int>{150});
}

// On a local port DoAction opens and closes the port itself without a pause. On a network port it
// pauses 1000 ms before the close, so the hook sees one close from the earlier call and the count
// reaches 2 afterwards.
TEST_F(CommandLayerTest, DoActionOnANetworkPortWaitsBeforeClosing)
{
    int closesAtPause = -1;
    cmd.Sleep = [&](int ms) {
        pauses.append(ms);
        closesAtPause = link.state().closes;
    };
    EXPECT_EQ(cmd.DoAction(Act::reset_printer), 0);
    EXPECT_TRUE(pauses.isEmpty()) << "no pause on a local port";
    EXPECT_FALSE(cmd.PortIsOpen);

    link.serve(QStringLiteral("NET"));
    cmd.CurrentPortSetting = QStringLiteral("NET,127.0.0.1,9100");
    EXPECT_EQ(cmd.DoAction(Act::reset_printer), 0);
    EXPECT_EQ(pauses, QList<int>{1000});
    EXPECT_EQ(closesAtPause, 1) << "the pause comes before the network port is closed";
    EXPECT_EQ(link.state().closes, 2);
    EXPECT_EQ(link.lastWritten(), CommandPrefix + "do \"reset_printer\"\r\n");
}

// A failed write does not fail a key read: the read alone sets ok and the return value, here 2
// bytes (hex 2c01, i.e. 0x012C = 300) after a 60 ms pause. Short replies fail, and a text read
// with no reply clears the text.
TEST_F(CommandLayerTest, KeyReadsJudgeSuccessByTheReadAlone)
{
    open();
    bool ok = false;
    int value = 0;
    link.state().writeResult = WriteFailed;
    link.reply(hex("2c01"));
    EXPECT_EQ(cmd.GetKeyWord(KindWord, ok, false, KeyNo::Dpi, value), 2);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, 300);
    EXPECT_EQ(cmd.LastTransportResult, TransportOk);
    EXPECT_EQ(pauses.last(), 60);

    link.state().writeResult = TransportOk;
    link.reply(hex("2c"));
    cmd.GetKeyWord(KindWord, ok, false, KeyNo::Dpi, value);
    EXPECT_FALSE(ok) << "one byte is not a word";

    QByteArray raw;
    quint32 dword = 0;
    link.reply(hex("03000000"));
    cmd.GetKeyDword(KindDword, ok, false, KeyNo::InterfaceSwitches, dword, &raw);
    EXPECT_TRUE(ok);
    EXPECT_EQ(raw, hex("03000000"));
    EXPECT_TRUE(raw.at(0) & 0x01) << "bit 0: Ethernet on";

    QByteArray block;
    link.reply(hex("c0a80021"));
    cmd.GetKeyBlock(KindBlock, ok, false, KeyNo::EthIp, 4, block);
    EXPECT_TRUE(ok);
    link.reply(hex("c0a800"));
    cmd.GetKeyBlock(KindBlock, ok, false, KeyNo::EthIp, 4, block);
    EXPECT_FALSE(ok) << "a block must arrive whole";

    QString text = QStringLiteral("stale");
    cmd.GetKeyText(KindText, ok, false, KeyNo::BtName, KeyTextLength, text);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(text.isEmpty());
}

// EnsurePortOpen shows the plain text, OpenForKeyFrame adds a colon and a code, and the quiet
// opener called with false shows no box and only fills error.
TEST_F(CommandLayerTest, OpenErrorsShowTheOpenPortText)
{
    link.state().openResult = PortOpenFailed;
    EXPECT_FALSE(cmd.EnsurePortOpen());
    EXPECT_FALSE(cmd.OpenForKeyFrame());
    QString error;
    EXPECT_FALSE(cmd.EnsurePortOpenQuiet(false, &error));
    EXPECT_EQ(error, QStringLiteral("Open port failed"));
    EXPECT_EQ(messages.boxes,
              (QStringList{QStringLiteral("Error|Open port failed"), QStringLiteral("Error|Open port failed:-2")}));
}

// A port that is already open counts as success: PortAlreadyOpen is recorded and no box is shown.
TEST_F(CommandLayerTest, KeyFrameOpenerTakesAnOpenPortAsSuccess)
{
    open();
    EXPECT_TRUE(cmd.OpenForKeyFrame());
    EXPECT_EQ(cmd.LastTransportResult, PortAlreadyOpen);
    EXPECT_TRUE(messages.boxes.isEmpty());
}
