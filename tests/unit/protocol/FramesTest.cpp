// Byte-exact frames as the printer expects them.
#include "CommandLayerFixture.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

// The frame is 21 bytes: the 7-byte prefix, "getval " (7), the quoted key (5) and CR LF (2).
TEST_F(CommandLayerTest, GetValueOfDpiSendsTheTwentyOneByteFrame)
{
    open();
    link.reply("203");
    int count = 0;
    EXPECT_EQ(cmd.GetValue(Key::dpi, count), QStringLiteral("203"));
    EXPECT_EQ(link.lastWritten(), hex("1b1c2620563120") + "getval " + hex("2264706922") + "\r\n");
    EXPECT_EQ(link.lastWritten().size(), 21);
}

// A key frame has a 15-byte text head, then the zone byte at index 15, the key number in two bytes
// with the low byte first, and the length byte at index 18. So a byte write is 15 + 1 + 2 + 1 + 1
// = 20 bytes, and the word reply cb00 reads as 0x00CB = 203.
TEST_F(CommandLayerTest, KeyFramesCarryZoneKeyNumberLittleEndianAndLength)
{
    open();
    int value = 0;
    bool ok = false;
    link.reply(hex("cb00"));
    cmd.GetKeyWord(KindWord, ok, false, KeyNo::Dpi, value);
    EXPECT_EQ(link.lastWritten(), hex("1b1c26205631206765746b65790d0a01fd0002"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, 203);

    cmd.SetKeyByte(KindByte, ok, KeyNo::EthernetSwitch, 5);
    EXPECT_EQ(link.lastWritten().size(), 20);
    EXPECT_TRUE(link.lastWritten().endsWith(hex("01830001" "05")));

    // A zone of 0 goes out as a zero at index 15; the tests call this factory mode.
    cmd.ParamZone = 0; // factory mode
    cmd.SetKeyByte(KindByte, ok, KeyNo::EthernetSwitch, 5);
    EXPECT_EQ(link.lastWritten().at(15), '\0');
}

// SetValue lower-cases its operand, so "ON" goes out as "on"; SetValueExact sends "ON" unchanged.
TEST_F(CommandLayerTest, SetValueLowerCasesButSetValueExactDoesNot)
{
    open();
    cmd.SetValue(Key::sw_ether, QStringLiteral("ON"));
    EXPECT_EQ(link.lastWritten(), CommandPrefix + "setval \"sw_ether\" \"on\"\r\n");
    cmd.SetValueExact(Key::sw_ether, QStringLiteral("ON"));
    EXPECT_EQ(link.lastWritten(), CommandPrefix + "setval \"sw_ether\" \"ON\"\r\n");
}

// Each operand is quoted and separated by a space. DoActionList instead takes names that are
// already quoted, joins them with commas, leaves the count unquoted and ends with a comma before
// CR LF.
TEST(CommandFrames, ActionFramesQuoteTheirOperands)
{
    EXPECT_EQ(CommandLayer::DoActionFrame(Act::dfu), CommandPrefix + "do " + hex("2264667522") + "\r\n");
    EXPECT_EQ(CommandLayer::DoActionArgFrame(Act::delete_file, "a.bmp"),
              CommandPrefix + "do \"delete\" \"a.bmp\"\r\n");
    EXPECT_EQ(CommandLayer::DoActionArgsFrame(Act::delete_file, Key::fonts, "F1"),
              CommandPrefix + "do \"delete\" \"fonts\" \"F1\"\r\n");
    EXPECT_EQ(CommandLayer::DoActionList("\"download\"", "\"fonts\"", "12"),
              CommandPrefix + "do \"download\",\"fonts\",12,\r\n");
    EXPECT_EQ(CommandLayer::GetValueArgFrame(Key::file_info, "A1"),
              CommandPrefix + "getval \"file_info\" \"A1\"\r\n");
}

// The text is written in exactly the given length. "Lab-A", lower-cased, is padded with three zero
// bytes to 8. "ABCDEFGHIJ" is cut to "ABCD", so the length byte at index 18 is 4.
TEST_F(CommandLayerTest, SetKeyTextPadsOrCutsToTheLengthAndMayLowerCase)
{
    open();
    bool ok = false;
    cmd.SetKeyText(KindText, ok, KeyNo::BtName, QStringLiteral("Lab-A"), 8, true);
    EXPECT_EQ(link.lastWritten().size(), 19 + 8);
    EXPECT_EQ(link.lastWritten().mid(19), QByteArray("lab-a\0\0\0", 8));
    cmd.SetKeyText(KindText, ok, KeyNo::BtName, QStringLiteral("ABCDEFGHIJ"), 4);
    EXPECT_EQ(link.lastWritten().mid(18), QByteArray("\x04" "ABCD"));
}

// A byte array is sent as given, so hex 0201 matches the integer 0x0102 written low byte first;
// both frames are 15 + 4 + 2 = 21 bytes. The dword 115200 = 0x0001C200 goes out as 00 c2 01 00, in
// a frame of 15 + 4 + 4 = 23 bytes.
TEST_F(CommandLayerTest, WordAndDwordWritesGiveTheSameBytesFromIntegersAndArrays)
{
    open();
    bool ok = false;
    cmd.SetKeyWord(KindWord, ok, KeyNo::Speed, quint16(0x0102));
    const QByteArray fromInt = link.lastWritten();
    cmd.SetKeyWord(KindWord, ok, KeyNo::Speed, hex("0201"));
    EXPECT_EQ(link.lastWritten(), fromInt);
    EXPECT_EQ(fromInt.size(), 21);
    cmd.SetKeyDword(KindDword, ok, KeyNo::ComBaud, quint32(115200));
    EXPECT_EQ(link.lastWritten().size(), 23);
    EXPECT_TRUE(link.lastWritten().endsWith(hex("6c0004" "00c20100")));
}

// An operation called with the wrong kind returns -1, clears ok and sends nothing. KeyDoAction
// under KindWord sends a plain text do frame.
TEST_F(CommandLayerTest, AnOperationGivenAnotherKindSendsNothing)
{
    open();
    bool ok = true;
    quint8 byte = 0;
    EXPECT_EQ(cmd.GetKeyByte(KindWord, ok, false, KeyNo::Density, byte), -1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(cmd.SetKeyWord(KindByte, ok, KeyNo::Speed, quint16(3)), -1);
    EXPECT_EQ(cmd.KeyDoAction(KindByte, ok, false, "\"unlock_para\""), -1);
    EXPECT_TRUE(link.state().written.isEmpty());

    EXPECT_EQ(cmd.KeyDoAction(KindWord, ok, false, "\"unlock_para\""), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(link.lastWritten(), CommandPrefix + "do \"unlock_para\"\r\n");
}

// Entries 0 to 5 are bare command words such as "getval " with its trailing space, and every later
// entry is a quoted name. FindVocabulary takes an unquoted name and returns an empty optional for
// a quoted or unknown one.
TEST(Vocabulary, TablesHoldQuotedNamesInThePrintersOrder)
{
    const auto &table = CommandTable();
    ASSERT_EQ(table.size(), 160);
    EXPECT_EQ(table.at(4).name, QByteArray("getval "));
    EXPECT_EQ(table.at(6).name, QByteArray("\"calibrate_sensor\""));
    EXPECT_EQ(table.last().name, QByteArray("\"file_info\""));
    for (int i = 6; i < table.size(); ++i) {
        EXPECT_TRUE(table.at(i).name.startsWith('"') && table.at(i).name.endsWith('"')) << i;
    }
    ASSERT_EQ(DeviceObjectTable().size(), 30);
    EXPECT_EQ(DeviceObjectTable().at(20).name, QByteArray("\"V00\""));

    EXPECT_EQ(FindVocabulary(QStringLiteral("get_counter cut"))->name, QByteArray("\"get_counter cut\""));
    EXPECT_EQ(FindVocabulary(QStringLiteral("dfu"))->kind, VocabKind::Action);
    EXPECT_EQ(FindVocabulary(QStringLiteral("wlan_key_require"))->kind, VocabKind::DeviceValue);
    EXPECT_FALSE(FindVocabulary(QStringLiteral("\"dpi\"")).has_value());
    EXPECT_FALSE(FindVocabulary(QStringLiteral("no_such_key")).has_value());
}
