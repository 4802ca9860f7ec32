// Status, information, serial number and test actions against a scripted link.
#include "../protocol/CommandLayerFixture.h"
#include "protocol/Vocabulary.h"
#include "status/StatusReader.h"
#include "status/TestPage.h"

namespace {
// The traits' has() is true for each listed feature and for nothing else.
PrinterTraits printer(const char *model, QStringList features = {})
{
    PrinterTraits p;
    p.model = QString::fromLatin1(model);
    p.has = [features](const QString &k) { return features.contains(k); };
    return p;
}
// Builds the exact bytes the link should have seen for a text request: prefix, verb with operands,
// CR LF.
QByteArray frameOf(const QByteArray &verbAndOperands) { return CommandPrefix + verbAndOperands + "\r\n"; }
} // namespace

TEST_F(CommandLayerTest, StatusOfAKeyNumberPrinterDecodesActiveHighAndClosesThePort)
{
    cmd.ProtocolGeneration = 1;
    link.reply("stale");
    link.answer(QByteArray::fromHex("1240000000"));
    // The answered bytes decode with set bits as conditions, giving the same three keys as 124000
    // in the decoding test. The request is still the text getval frame at generation 1.
    const StatusReading reading = ReadPrinterStatus(cmd, printer("VX-D200V"));
    EXPECT_EQ(reading.outcome, ReadOutcome::Done);
    EXPECT_EQ(reading.keys.size(), 3);
    EXPECT_EQ(link.lastWritten(), frameOf("getval \"printer_status\""));
    EXPECT_FALSE(cmd.PortIsOpen);

    // With generation 0 the reading gives NoAnswer, and the port is still closed afterwards.
    cmd.ProtocolGeneration = 0;
    EXPECT_EQ(ReadPrinterStatus(cmd, printer("VX-D200V")).outcome, ReadOutcome::NoAnswer);
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_F(CommandLayerTest, StatusOfATextPrinterIsOnlyItsFiveBytesWithNothingButALineEndBehind)
{
    // The five status bytes are taken bare or followed only by CR LF. Bytes before them, or a line
    // that runs on after them, make the reading empty and set ReplyRefused.
    const QByteArray status = QByteArray::fromHex("0440000000");
    const struct {
        const char *name;
        QByteArray reply;
        bool taken;
    } cases[] = {
        {"the bare reply", status, true},
        {"a line end behind it", status + "\r\n", true},
        {"noise before it", QByteArray("\r\n\0\xff\xfe~", 6) + status, false},
        {"a line that runs on", status + QByteArray(4000, 'x'), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The generation is set again and both queues are cleared at the end of each case, so each
        // case starts from a fresh link.
        cmd.ProtocolGeneration = 2;
        link.answer(c.reply);
        const StatusReading reading = ReadPrinterStatus(cmd, printer("VX-D100T"));
        EXPECT_EQ(reading.count > 0, c.taken);
        EXPECT_EQ(reading.keys.isEmpty(), !c.taken);
        if (!c.taken) {
            EXPECT_EQ(cmd.LastTransportResult, ReplyRefused);
        }
        EXPECT_FALSE(cmd.PortIsOpen);
        link.state().answers.clear();
        link.state().replies.clear();
    }
}

TEST_F(CommandLayerTest, InformationFallsBackToVersionAndStopsAtTheFirstSilentStep)
{
    // Scripted replies are used in the order of the writes. The empty printer_version reply makes
    // the reader ask for "version" instead. After the probe the generation becomes 1, as checked
    // below.
    link.reply("V20.1");  // probe
    link.reply("");       // printer_version: nothing
    link.reply("2.07");   // version
    PrinterTraits p = printer("VX-D200V", {QStringLiteral("FTNNo_CutTimes")});
    link.reply("SN-1");   // serial number, key 1 text
    // The cut-counter feature makes the counter shown. Its empty reply ends the reading as
    // incomplete, so exactly five frames are written and the fifth is the counter request.
    link.reply("");       // cut counter: silent, the reading ends here
    const PrinterInfo info = ReadPrinterInformation(cmd, p);
    EXPECT_EQ(cmd.ProtocolGeneration, 1);
    EXPECT_EQ(info.version, QStringLiteral("2.07"));
    EXPECT_EQ(info.serialNo, QStringLiteral("SN-1"));
    EXPECT_TRUE(info.cutCounterShown);
    EXPECT_TRUE(info.cutCount.isEmpty());
    EXPECT_FALSE(info.complete);
    EXPECT_EQ(link.state().written.at(4), frameOf("getval \"get_counter cut\""));
    EXPECT_EQ(link.state().written.size(), 5) << "nothing is asked after the silent step";
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_F(CommandLayerTest, LearningSendsByNameOrThroughLocatLearnPerGeneration)
{
    // The port is opened again before each action. Generation 2 sends label_learn by name;
    // generation 1 first sets the media sensor to gap and then sends locat_learn.
    open();
    cmd.ProtocolGeneration = 2;
    DoAct(cmd, TestAction::LearnLabel);
    EXPECT_EQ(link.state().written, QList<QByteArray>{frameOf("do \"label_learn\"")});

    link.state().written.clear();
    open();
    cmd.ProtocolGeneration = 1;
    DoAct(cmd, TestAction::LearnLabel);
    EXPECT_EQ(link.state().written,
              (QList<QByteArray>{frameOf("setval \"media_sensor\" \"gap\""), frameOf("do \"locat_learn\"")}));
}

TEST_F(CommandLayerTest, SerialNumberInFactoryModeIsBracketedByUnlockAndSave)
{
    // ParamZone 0 is factory mode here. The frames are the probe, then unlock, the key write,
    // saving the parameter zone and a reset, in that order.
    cmd.ParamZone = 0;
    link.reply("V20.1");
    EXPECT_EQ(WriteSerialNumber(cmd, printer("VX-D200V"), QStringLiteral(" SN42 ")), SerialWriteOutcome::Written);
    const auto &w = link.state().written;
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(w.at(1), frameOf("do \"unlock_para\""));
    // The value starts at byte 19 of the key write, after the four bytes checked here. It is the
    // number with its blanks trimmed, followed by a zero byte.
    EXPECT_EQ(w.at(2).mid(15, 4), QByteArray::fromHex("00010020"));
    EXPECT_TRUE(w.at(2).mid(19).startsWith("SN42\0"));
    EXPECT_EQ(w.at(3), frameOf("do \"save_param_zone\""));
    EXPECT_EQ(w.at(4), frameOf("do \"reset_printer\""));
    // A number made only of blanks trims to nothing, so nothing is sent and the result says so.
    EXPECT_EQ(WriteSerialNumber(cmd, printer("VX-D200V"), QStringLiteral("  ")), SerialWriteOutcome::NothingToWrite);
}

TEST(TestPage, LearningButtonsAndTheGaplessTwoColumnLayout)
{
    struct Case {
        QStringList features;
        bool factory;
        bool blackMark;
        bool label;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{}, true, true, true},
        {{QStringLiteral("FTNNo_N_LabelStudy"), QStringLiteral("FTNNo_Y_LabelStudy")}, false, false, true},
        {{QStringLiteral("FTNNo_N_BlackStudy")}, true, false, true},
    };
    for (const Case &c : cases) {
        TestPageInput in;
        in.printer = printer("VX-T100", c.features);
        in.printer.factoryMode = c.factory;
        const auto states = ConfigureTestPage(in);
        // Dereferences the found element without checking for the end, so every action must appear
        // in the list of states.
        auto stateOf = [&](TestAction a) {
            return *std::find_if(states.begin(), states.end(), [a](const auto &s) { return s.action == a; });
        };
        EXPECT_EQ(stateOf(TestAction::LearnBlackMark).visible, c.blackMark);
        EXPECT_EQ(stateOf(TestAction::LearnLabel).visible, c.label);
        // Visible buttons fill two columns in order, and hidden ones leave no gap. For the third
        // visible button (placed = 2): top = 1 × (buttonHeight + 14) + 17, left = 23.
        int placed = 0;
        for (const auto &s : states) {
            if (!s.visible)
                continue;
            EXPECT_EQ(s.top, (placed / 2) * (in.buttonHeight + 14) + 17);
            EXPECT_EQ(s.left, placed % 2 ? 2 * 23 + in.buttonWidth : 23);
            ++placed;
        }
    }
    // On this model at generation 1 the first state, sensor calibration, is hidden. The next
    // button therefore moves up into the first cell at top 17.
    TestPageInput reduced;
    reduced.printer = printer("VX-R58");
    reduced.protocolGeneration = 1;
    const auto states = ConfigureTestPage(reduced);
    EXPECT_FALSE(states.at(0).visible) << "no sensor calibration on the reduced model";
    EXPECT_EQ(states.at(1).top, 17) << "the factory reset takes the first cell";
}
