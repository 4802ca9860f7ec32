// The accessory tools' exchanges against a scripted link: the frames, the judged
// writes and the port closed on every path.
#include "../protocol/CommandLayerFixture.h"
#include "tools/DisplayLanguage.h"
#include "tools/IntelligentVars.h"
#include "tools/PrinterClock.h"
#include "tools/RfidTest.h"

namespace {

// A fixed offset with no daylight saving, so the expected clock texts do not depend on the zone of
// the machine running the tests.
const QTimeZone East8(8 * 3600);

QByteArray frameOf(const QByteArray &verbAndOperands)
{
    // Every frame is the command prefix, then the verb with its quoted operands, then CRLF. The
    // tests compare these exact bytes with what the link recorded.
    return CommandPrefix + verbAndOperands + "\r\n";
}

} // namespace

// The scripted link answers "0", which the read takes as stamp 0, and eight hours east that shows
// as 08:00. An empty JobResult means success. Exactly one getval frame is written, and the port is
// closed again afterwards.
TEST_F(CommandLayerTest, ClockOfAKeyNumberPrinterIsReadInTheComputersZone)
{
    link.answer("0");
    QDateTime moment;
    EXPECT_FALSE(ReadPrinterClock(cmd, {QStringLiteral("VX-D200V"), 1}, East8, moment));
    EXPECT_EQ(TextOfMoment(moment, East8), QStringLiteral("1970-01-01 08:00:00"));
    EXPECT_EQ(link.state().written, QList<QByteArray>{frameOf("getval \"timestamp\"")});
    EXPECT_FALSE(cmd.PortIsOpen);
}

// Two answers are queued, and the garbled second one makes the read fail. The fault must carry a
// message, and equal open and close counts show the port was not left open on the error path.
TEST_F(CommandLayerTest, AClockReadErrorStillClosesThePort)
{
    cmd.Texts.ErrReadData = QStringLiteral("Read failed");
    link.answer("2024");
    link.answer("garbled");
    QDateTime moment;
    const JobResult fault = ReadPrinterClock(cmd, {QStringLiteral("VX-D220T"), 2}, East8, moment);
    ASSERT_TRUE(fault);
    EXPECT_FALSE(fault->message.isEmpty());
    EXPECT_FALSE(cmd.PortIsOpen);
    EXPECT_EQ(link.state().opens, link.state().closes);
}

TEST_F(CommandLayerTest, ClockWriteOfAKeyNumberPrinterIsReadBackBeforeTheRestart)
{
    // 2024-01-01 08:00 at UTC+8 is 00:00 UTC, which is stamp 1704067200. The printer echoes that
    // stamp back on the getval, so the write counts as taken and the reset frame follows as the
    // third frame.
    const QDateTime moment = *MomentOfText(QStringLiteral("2024-01-01 08:00:00"), East8);
    link.answer("1704067200");
    EXPECT_FALSE(WritePrinterClock(cmd, {QStringLiteral("VX-D200V"), 1}, moment, East8));
    EXPECT_EQ(link.state().written,
              (QList<QByteArray>{frameOf("setval \"timestamp\" \"1704067200\""),
                                 frameOf("getval \"timestamp\""), frameOf("do \"reset_printer\"")}));
    EXPECT_FALSE(cmd.PortIsOpen);

    // A printer that keeps its old time is told, and is not restarted.
    link.state().written.clear();
    // Two zero answers are queued, so the read-back never shows the new stamp. The fault message
    // names the timestamp key, and no reset frame goes out.
    link.answer("0");
    link.answer("0");
    const JobResult fault = WritePrinterClock(cmd, {QStringLiteral("VX-D200V"), 1}, moment, East8);
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->message.contains(QStringLiteral("timestamp")));
    EXPECT_FALSE(link.state().written.contains(frameOf("do \"reset_printer\"")));
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_F(CommandLayerTest, RfidAndVariableWritesAreJudgedByTheirReadBack)
{
    const RfidSetting &power = *FindRfidSetting(QStringLiteral("read-power"));
    // The read-back gives 20 where 25 was written, so the write is judged failed even though the
    // setval frame was sent.
    link.answer("20"); // the printer kept its old power
    JobResult fault = WriteRfidValue(cmd, power, QStringLiteral("25"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(link.state().written.first(), frameOf("setval \"rfid_read_power\" \"25\""));
    EXPECT_FALSE(cmd.PortIsOpen);

    link.state().written.clear();
    link.answer("AbC1");
    // Index 2 is sent under key V01, one below the index, and the mixed-case text goes out
    // unchanged.
    EXPECT_FALSE(WriteIntelligentVar(cmd, 2, QStringLiteral("AbC1")));
    EXPECT_EQ(link.state().written.first(), frameOf("setval \"V01\" \"AbC1\"")) << "the case is kept";

    // Out of range or a pasted quote: refused whole, nothing sent, the port never opened.
    link.state().written.clear();
    // The open count is taken before both refusals. Seeing it unchanged afterwards proves the
    // value checks run before any port is opened.
    const int opens = link.state().opens;
    // -81 lies just below the offset range of -80..80, and the quote in the next text is refused
    // by the variable text rule.
    EXPECT_TRUE(WriteRfidValue(cmd, *FindRfidSetting(QStringLiteral("offset")), QStringLiteral("-81")));
    EXPECT_TRUE(WriteIntelligentVar(cmd, 1, QStringLiteral("a\"b")));
    EXPECT_TRUE(link.state().written.isEmpty());
    EXPECT_EQ(link.state().opens, opens);
}

TEST_F(CommandLayerTest, FactoryDisplayLanguageUnlocksOnlyOnAnOpenPort)
{
    cmd.ParamZone = 0;
    // A failed open gives a fault straight away, and the empty written list shows the unlock is
    // sent only after the open succeeds.
    link.state().openResult = -1;
    EXPECT_TRUE(WriteDisplayLanguage(cmd, {QStringLiteral("VX-D200V"), 1}, QStringLiteral("7")));
    EXPECT_TRUE(link.state().written.isEmpty()) << "no unlock goes out before the port is open";

    link.state().openResult = TransportOk;
    // The restarted printer stays silent: the key is asked again and the silence told.
    cmd.Texts.ErrReadData = QStringLiteral("Read failed");
    // No answers are queued, so the read that follows the restart fails and the fault carries
    // ErrReadData word for word.
    const JobResult fault = WriteDisplayLanguage(cmd, {QStringLiteral("VX-D200V"), 1}, QStringLiteral("7"));
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->message, QStringLiteral("Read failed"));
    ASSERT_EQ(link.state().written.size(), 5);
    EXPECT_EQ(link.state().written.at(0), frameOf("do \"unlock_para\""));
    // The second frame is a key frame head followed by the language value 7 as one raw byte. It is
    // not a quoted text frame.
    EXPECT_EQ(link.state().written.at(1), CommandLayer::KeyFrameHead(true, 0, 467, 1) + hex("07"));
    EXPECT_EQ(link.state().written.at(3), frameOf("do \"reset_printer\""));
    EXPECT_FALSE(cmd.PortIsOpen);
    // The refused first open was never closed, so closes trail opens by exactly one.
    EXPECT_EQ(link.state().opens - 1, link.state().closes) << "every open but the refused one is closed";
}
