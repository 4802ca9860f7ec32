// The device object: its own port, CRC-32, V-key names, frame texts, and the
// named operations in both frame families against the scripted link.
#include "CommandLayerFixture.h"
#include "protocol/TDevPrt.h"
#include "protocol/Vocabulary.h"

#include <QSet>

namespace {

// Each test gets a device object that shares the fixture's handle and scripted link, but keeps its
// own open flag, port setting, text lookup and pause hook.
class DevPrtTest : public CommandLayerTest
{
protected:
    void SetUp() override
    {
        CommandLayerTest::SetUp();
        DevPrtModelInfo info;
        // The lambdas capture this, so a test can change features or keyParamsModel between calls
        // and the device object sees the new value on its next frame.
        info.feature = [this](const QString &key) { return features.contains(key); };
        info.keyParamsModel = [this] { return keyParamsModel; };
        dev = std::make_unique<TDevPrt>(cmd, info);
        dev->Handle = cmd.Handle;
        dev->ObjectCreated = true;
        dev->PortSetting = QStringLiteral("SCRIPT");
        dev->Messages = &messages;
        // Texts come back as their own keys, so message boxes and error strings in these tests
        // show the raw text keys rather than translated words.
        dev->Text = [](const QString &key) { return key; };
        dev->Sleep = [this](int ms) { pauses.append(ms); };
    }

    QSet<QString> features;
    bool keyParamsModel = false;
    std::unique_ptr<TDevPrt> dev;
};

// Builds the head of a key-number frame with the zone fixed at 1, the zone these tests expect the
// device object to use; a write frame adds its value bytes after this head.
QByteArray keyHead(bool set, quint16 key, quint8 length)
{
    return CommandLayer::KeyFrameHead(set, 1, key, length);
}

} // namespace

// 0xCBF43926 is the standard check value of the IEEE CRC-32 over "123456789". Passing an earlier
// result as the seed continues the same CRC, so splitting the input into "1234" and "56789" gives
// the same result as one pass.
TEST_F(DevPrtTest, Crc32OfIsTheIeeeCrcAndChainsOverPieces)
{
    EXPECT_EQ(dev->Crc32Of(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(dev->Crc32Of(0, "", 0), 0u);
    const quint32 first = dev->Crc32Of(0, "1234", 4);
    EXPECT_EQ(dev->Crc32Of(first, "56789", 5), 0xCBF43926u);
}

// Numbers below ten get a leading zero, larger ones keep all their digits, and the quotes are part
// of the name, as in 123 giving "V123" in quotes.
TEST_F(DevPrtTest, VKeyNamesAreQuotedAndTwoDigitsAtLeast)
{
    const std::pair<int, const char *> cases[] = {
        {0, "\"V00\""}, {1, "\"V01\""}, {4, "\"V04\""}, {7, "\"V07\""}, {12, "\"V12\""}, {123, "\"V123\""}};
    for (const auto &[n, name] : cases)
        EXPECT_EQ(TDevPrt::VKeyName(n), QByteArray(name)) << n;
}

// Both texts are whole frames: the seven-byte command prefix, the words, and the closing CR LF.
TEST_F(DevPrtTest, OtaFrameTextsAreWholeFrames)
{
    EXPECT_EQ(TDevPrt::OtaFrameText(), hex("1b1c2620563120") + "do \"ota\"\r\n");
    EXPECT_EQ(TDevPrt::PackLengthFrameText(), hex("1b1c2620563120") + "getval \"pack_length\"\r\n");
}

// With no handle the open fails with -6. A message box appears only when the bool argument asks
// for one, and the QString overload reports the same text through its argument.
TEST_F(DevPrtTest, OpenWithoutHandleGivesMinusSixAndTheBoxWhenAsked)
{
    dev->Handle = nullptr;
    EXPECT_FALSE(dev->OpenDevice(false));
    EXPECT_EQ(dev->LastResult, -6);
    EXPECT_TRUE(messages.boxes.isEmpty());
    EXPECT_FALSE(dev->OpenDevice(true));
    EXPECT_EQ(messages.boxes, QStringList{QStringLiteral("_MSG_Title_Error|_Err_OpenPort")});
    QString error;
    EXPECT_FALSE(dev->OpenDevice(error));
    EXPECT_EQ(error, QStringLiteral("_Err_OpenPort"));
    EXPECT_FALSE(dev->DeviceIsOpen);
}

// The device object opens the link itself, so the command layer's PortIsOpen stays false. A second
// open on an open device returns true without opening the link again.
TEST_F(DevPrtTest, OwnOpenFlagIsIndependentOfTheCommandLayer)
{
    ASSERT_TRUE(dev->OpenDevice());
    EXPECT_TRUE(dev->DeviceIsOpen);
    EXPECT_FALSE(cmd.PortIsOpen);
    EXPECT_TRUE(dev->OpenDevice()); // already open: nothing more
    EXPECT_EQ(link.state().opens, 1);
    dev->CloseDevice();
    EXPECT_FALSE(dev->DeviceIsOpen);
    EXPECT_EQ(link.state().closes, 1);
}

// Generation 2 or 0 gives text getval frames, and the second-kind feature switches the key name.
// Generation 1, or a key-params model even under generation 2, gives a key-number read of key 131
// with length 1.
TEST_F(DevPrtTest, FrameFamilyFollowsGenerationAndModelGroups)
{
    struct Case {
        int generation;
        bool keyParamsModel;
        bool secondEthKind;
        QByteArray frame;
    };
    const Case cases[] = {
        {2, false, false, CommandLayer::GetValueFrame(DevKey::ethernet_switch)},
        {2, false, true, CommandLayer::GetValueFrame(DevKey::eth_switch)},
        {0, false, false, CommandLayer::GetValueFrame(DevKey::ethernet_switch)},
        {1, false, false, keyHead(false, 131, 1)},
        {2, true, true, keyHead(false, 131, 1)},
    };
    ASSERT_TRUE(dev->OpenDevice());
    for (const Case &c : cases) {
        cmd.ProtocolGeneration = c.generation;
        keyParamsModel = c.keyParamsModel;
        // Features are reset on each pass so no earlier case's feature leaks into the next.
        features =
            c.secondEthKind ? QSet<QString>{QStringLiteral("FTNNo_eth_Switch_CmdType2")} : QSet<QString>{};
        QString value;
        dev->ReadEthSwitch(false, value);
        EXPECT_EQ(link.lastWritten(), c.frame) << c.generation << c.keyParamsModel << c.secondEthKind;
    }
}

TEST_F(DevPrtTest, TextReadsGiveTheReplyOrMinusOneAndKeepThePortAsItWas)
{
    ASSERT_TRUE(dev->OpenDevice());
    link.reply("on");
    QString value;
    EXPECT_EQ(dev->ReadWlanSwitch(false, value), 1);
    EXPECT_EQ(value, QStringLiteral("on"));
    // A 50 ms pause on this port setting comes before the reply is read.
    EXPECT_EQ(pauses.last(), 50);

    // A read that gets no reply returns -1 and empties value, but leaves the device open, because
    // the caller opened it.
    EXPECT_EQ(dev->ReadEthSwitch(false, value), -1); // nothing comes back
    EXPECT_TRUE(value.isEmpty());
    EXPECT_TRUE(dev->DeviceIsOpen);
    EXPECT_EQ(link.state().closes, 0);

    link.reply("000f");
    EXPECT_EQ(dev->ReadBtSvcMask(false, value), 1);
    // The service mask reply is returned upper-cased.
    EXPECT_EQ(value, QStringLiteral("000F"));
}

// With the open-and-close flag set, each command opens the link itself and closes it afterwards.
// When the open fails, reads return -1 and writes return 0, nothing is written, and each failure
// shows its own box, two in all.
TEST_F(DevPrtTest, OpenAndCloseFlagBracketsTheCommand)
{
    link.reply("104");
    QString value;
    EXPECT_EQ(dev->ReadPaperWidth(true, value), 1);
    EXPECT_EQ(value, QStringLiteral("104"));
    EXPECT_EQ(link.state().opens, 1);
    EXPECT_EQ(link.state().closes, 1);
    EXPECT_FALSE(dev->DeviceIsOpen);

    link.state().openResult = PortOpenFailed;
    EXPECT_EQ(dev->ReadPaperWidth(true, value), -1);
    EXPECT_EQ(dev->WriteWlanSwitch(true, QStringLiteral("on")), 0);
    EXPECT_EQ(link.state().written.size(), 1); // only the first read went out
    EXPECT_EQ(messages.boxes.size(), 2);
}

// Under generation 1 a one-byte reply of 1 reads back as "1". A write with " 1 " is trimmed,
// parsed and sent as one byte to key 121. "on" does not parse, returns 0 and leaves the last frame
// unchanged.
TEST_F(DevPrtTest, KeyFrameReadsAndWritesReportOk)
{
    cmd.ProtocolGeneration = 1;
    ASSERT_TRUE(dev->OpenDevice());
    link.reply(QByteArray("\x01", 1));
    QString value;
    EXPECT_EQ(dev->ReadBtSwitch(false, value), 1);
    EXPECT_EQ(value, QStringLiteral("1"));
    EXPECT_EQ(dev->ReadBtSimplePairing(false, value), -1); // no answer
    EXPECT_EQ(link.lastWritten(), keyHead(false, 106, 1));

    EXPECT_EQ(dev->WriteWlanKeyRequire(false, QStringLiteral(" 1 ")), 1);
    EXPECT_EQ(link.lastWritten(), keyHead(true, 121, 1) + QByteArray("\x01", 1));
    EXPECT_EQ(dev->WriteBtSwitch(false, QStringLiteral("on")), 0); // not a number: nothing sent
    EXPECT_EQ(link.lastWritten(), keyHead(true, 121, 1) + QByteArray("\x01", 1));
    link.state().writeResult = WriteFailed;
    // A failed link write makes a key write return 0.
    EXPECT_EQ(dev->WriteEthSwitch(false, QStringLiteral("0")), 0);
}

// A value that is blank after trimming is not sent and returns 0. The service mask is sent
// trimmed, but the display language goes out exactly as given, trailing space included.
TEST_F(DevPrtTest, TextWritersSendNothingWhenBlankAndTrimOnlyTheServiceMask)
{
    ASSERT_TRUE(dev->OpenDevice());
    EXPECT_EQ(dev->WriteDisplayLanguage(false, QStringLiteral("   ")), 0);
    EXPECT_TRUE(link.state().written.isEmpty());
    EXPECT_EQ(dev->WriteBtSvcMask(false, QStringLiteral(" 000f ")), 1);
    EXPECT_EQ(link.lastWritten(), CommandLayer::SetValueFrame(DevKey::bt_svcmask, "000f"));
    EXPECT_EQ(dev->WriteDisplayLanguage(false, QStringLiteral("7 ")), 1); // as given
    EXPECT_EQ(link.lastWritten(), CommandLayer::SetValueFrame(DevKey::display_language, "7 "));
    link.state().writeResult = WriteFailed;
    EXPECT_EQ(dev->WriteWlanSwitch(false, QStringLiteral("off")), 0);
}

// Under text frames simple pairing is neither read nor written. The read reports 1 with an emptied
// value and the write reports 1 without sending a frame.
TEST_F(DevPrtTest, SimplePairingIsNotAskedOnTextPrinters)
{
    ASSERT_TRUE(dev->OpenDevice());
    QString value = QStringLiteral("stale");
    EXPECT_EQ(dev->ReadBtSimplePairing(false, value), 1);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(dev->WriteBtSimplePairing(false, QStringLiteral("1")), 1);
    EXPECT_TRUE(link.state().written.isEmpty());
}

// Across both actions exactly one line is logged. It starts with the action text and ends with the
// frame bytes as upper-case hex pairs separated by spaces. When the write fails, the action
// returns -1 and LastResult holds the transport result.
TEST_F(DevPrtTest, ActionsSendTheirFrameAndLogWhenAsked)
{
    QStringList log;
    dev->DebugLog = [&log](const QString &line) { log.append(line); };
    ASSERT_TRUE(dev->OpenDevice());
    EXPECT_EQ(dev->RestartPrinter(false), 1);
    EXPECT_EQ(link.lastWritten(), CommandLayer::DoActionFrame(DevKey::reset_printer));
    EXPECT_EQ(dev->EnterFirmwareUpdate(false, false), 1);
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().startsWith(QStringLiteral("  Action:下发请求指令")));
    EXPECT_TRUE(log.first().endsWith(
        QStringLiteral("Data:1B 1C 26 20 56 31 20 64 6F 20 22 72 65 73 65 74 5F 70 72 69 "
                       "6E 74 65 72 22 0D 0A")));
    link.state().writeResult = WriteFailed;
    EXPECT_EQ(dev->FormatFileSystem(false), -1);
    EXPECT_EQ(dev->LastResult, WriteFailed);
}

// The 250 ms network pause follows the device object's own NET setting even though the command
// layer is set to USB.
TEST_F(DevPrtTest, PauseIsJudgedOnTheObjectsOwnSetting)
{
    cmd.CurrentPortSetting = QStringLiteral("USB");
    dev->PortSetting = QStringLiteral("NET,127.0.0.1,9100");
    dev->Pause();
    EXPECT_EQ(pauses.last(), 250);
}
