// The write sequence against a scripted link: what goes out, in which order, in
// which frame family, and what stays home.
#include "../protocol/CommandLayerFixture.h"
#include "PageFixture.h"

#include "params/ParamWriter.h"

namespace
{

// Builds a QString from UTF-8 text, used for control names, flags and expected messages.
QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// A text frame as the link sees it: the command prefix, then the verb with its quoted operands,
// then CRLF.
QByteArray frameOf(const QByteArray &verbAndOperands)
{
    return CommandPrefix + verbAndOperands + "\r\n";
}

QByteArray setkey(quint16 key, const QByteArray &value, quint8 zone = 1)
{
    // A key-number write frame: the head built for writing with zone, key number and value length,
    // followed by the raw value bytes. The zone is 1 unless given.
    return CommandLayer::KeyFrameHead(true, zone, key, quint8(value.size())) + value;
}

class ParamWriterTest : public CommandLayerTest
{
protected:
    // A page read from the printer: every row holds a value.
    ParamPage pageFor(const char *model, int generation, QStringList features = {}, QStringList groups = {})
    {
        // Sets the page up for the model, then gives density 8, inside the 0 to 30 range the input
        // check enforces, so the check never stops these writes.
        ParamPage page;
        page.SetUpForModel(EnvOf(model, generation, std::move(features), std::move(groups)));
        page.row(S("txtDensity"))->text = S("8");
        // Marking every row read makes each shown row eligible to be written; the flags alone then
        // decide which ones go out.
        for (ParamRow &row : page.rows)
            row.readOk = true;
        return page;
    }
    WriteOutcome write(ParamPage &page)
    {
        WriteHooks hooks;
        // Texts come back as their bare keys, so outcome.message reads like "msgSSC". Log lines
        // are collected in logged.
        hooks.text = [](const QString &key) { return key; };
        hooks.log = [this](const QString &line) { logged << line; };
        return WriteAllParameters(cmd, page, hooks);
    }
    static void clearFlags(ParamPage &page)
    {
        // Unchecks every flag; even with all of them cleared, the write still sends its fixed
        // frames.
        for (TTyp_RwFlag &f : page.flags)
            f.checked = false;
    }
    static void only(ParamPage &page, const char *flag)
    {
        // Leaves exactly the named flag checked.
        clearFlags(page);
        page.flag(S(flag))->checked = true;
    }
    QStringList logged;
};

} // namespace

TEST_F(ParamWriterTest, WithEveryFlagClearedOnlyUnlockSaveAndRestartGoOut)
{
    cmd.ParamZone = 0;    // factory mode
    link.reply("V20.11"); // the probe: a key-number printer
    ParamPage page = pageFor("VX-D200V", 1, {}, {S("ModelGroupVersionProbe")});
    clearFlags(page);
    const WriteOutcome outcome = write(page);
    EXPECT_EQ(outcome.start, WriteStart::Written);
    // Two texts joined by CRLF: msgSSC, then msgSRP for this key-number model.
    EXPECT_EQ(outcome.message, S("msgSSC\r\nmsgSRP"));
    // The probe comes first, then unlock, save and restart. No setting frames appear in between,
    // since no flag is checked.
    const QList<QByteArray> expected = {
        frameOf("getval \"printer_version\""),
        frameOf("do \"unlock_para\""),
        frameOf("do \"save_param_zone\""),
        frameOf("do \"reset_printer\""),
    };
    EXPECT_EQ(link.state().written, expected);
    // The write closes the port it opened.
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_F(ParamWriterTest, ATextPrinterGetsNamesAndTsplGoesAsTsc)
{
    ParamPage page = pageFor("VX-TEXT", 2, {S("FTNNo_ZljType1"), S("FTNNo_SetSuccTipType1")});
    only(page, "chkRwFlag_Protocol");
    // The combo shows TSPL, yet the frame carries tsc.
    SelectComboByText(&page.row(S("cmbProtocol"))->combo, S("TSPL"));
    page.flag(S("chkRwFlag_Density"))->checked = true;
    page.row(S("txtDensity"))->text = S("12");
    const WriteOutcome outcome = write(page);
    // Only msgSSC here, unlike the key-number case, which also reports msgSRP.
    EXPECT_EQ(outcome.message, S("msgSSC"));
    const QList<QByteArray> expected = {frameOf("setval \"ppl\" \"tsc\""),
                                        frameOf("setval \"density\" \"12\""),
                                        frameOf("do \"reset_printer\"")};
    EXPECT_EQ(link.state().written, expected)
        << "no unlock or save for a text printer outside the key groups";
}

TEST_F(ParamWriterTest, AddressesGoInTheByteOrderOfTheModelAndOnlyForStaticAddressing)
{
    struct Case {
        QStringList groups;
        QByteArray block;
    };
    // The boxes 192, 168, 0 and 33 are C0, A8, 00 and 21 in hex; the two cases differ only in the
    // order these four bytes are sent.
    const Case cases[] = {
        {{}, hex("2100A8C0")},                         // last part first
        {{S("ModelGroupKeyParams")}, hex("C0A80021")}, // box order
    };
    for (const Case &c : cases) {
        // Each case starts from an empty frame list and queues a fresh probe reply, since every
        // write asks for the version again.
        link.state().written.clear();
        link.reply("V20.11");
        ParamPage page = pageFor("VX-D200V", 1, {}, QStringList(c.groups) << S("ModelGroupVersionProbe"));
        only(page, "chkRwFlag_EthIp");
        page.flag(S("chkRwFlag_EthDhcp"))->checked = true;
        page.row(S("cmbDHCP"))->combo.index = DhcpOffMarker;
        page.row(S("txtIP"))->parts = {S("192"), S("168"), S("0"), S("33")};
        write(page);
        // Key 100 carries DHCP off as one byte, and key 101 carries the four address bytes.
        EXPECT_TRUE(link.state().written.contains(setkey(100, hex("00")))) << "DHCP off";
        EXPECT_TRUE(link.state().written.contains(setkey(101, c.block))) << qPrintable(c.groups.join(S(",")));

        // With DHCP on the boxes stay home, whatever they hold.
        link.state().written.clear();
        link.reply("V20.11");
        page.row(S("cmbDHCP"))->combo.index = DhcpOnMarker;
        write(page);
        // No frame may start with a write head for key 101 of four bytes.
        for (const QByteArray &frame : link.state().written)
            EXPECT_FALSE(frame.startsWith(CommandLayer::KeyFrameHead(true, 1, 101, 4)));
    }
}

TEST_F(ParamWriterTest, AFailedCheckSendsNothing)
{
    // A 7-character Wi-Fi key fails the check before the port opens. Nothing is written, opens
    // stays 0, and the message is the bare key of the minimum-length text.
    ParamPage page = pageFor("VX-TEXT", 2);
    page.row(S("txtWPWD"))->text = S("1234567");
    const WriteOutcome outcome = write(page);
    EXPECT_EQ(outcome.start, WriteStart::CheckFailed);
    EXPECT_EQ(outcome.message, S("Lang_Word_WifiPwdLenMin"));
    EXPECT_TRUE(link.state().written.isEmpty());
    EXPECT_EQ(link.state().opens, 0);
}

TEST_F(ParamWriterTest, WifiKeyAndBluetoothPinGoOutButNeverIntoTheLog)
{
    ParamPage page = pageFor("VX-TEXT", 2,
                             {S("FTNNo_Bluetooth_0_tabBT"), S("FTNNo_Bluetooth_0_Pwd"),
                              S("FTNNo_Bluetooth_0_Name"), S("FTNNo_Bluetooth_0_NameCode1")});
    clearFlags(page);
    // Three flags are set on a page with the Bluetooth features, so the Wi-Fi key, the PIN and the
    // name all go out.
    for (const char *flag : {"chkRwFlag_WifiPwd", "chkRwFlag_BtPwd", "chkRwFlag_BtName"})
        page.flag(S(flag))->checked = true;
    page.row(S("txtWPWD"))->text = S("Hunter-22");
    page.row(S("txtBTPWD"))->text = S("4711");
    page.row(S("txtBTName"))->text = S("Shop A,B");
    write(page);
    const QList<QByteArray> &w = link.state().written;
    EXPECT_TRUE(w.contains(frameOf("setval \"wlan_key\" \"Hunter-22\""))) << "the key keeps its case";
    EXPECT_TRUE(w.contains(frameOf("setval \"bt_pwd\" \"4711\"")));
    // The name is form-encoded: the space becomes + and the comma becomes %2C.
    EXPECT_TRUE(w.contains(frameOf("setval \"bt_name\" \"Shop+A%2CB\"")));
    // Without at least one log line, the loop below would prove nothing.
    ASSERT_FALSE(logged.isEmpty());
    for (const QString &line : logged) {
        EXPECT_FALSE(line.contains(S("Hunter-22"))) << qPrintable(line);
        EXPECT_FALSE(line.contains(S("4711"))) << qPrintable(line);
    }
}

TEST_F(ParamWriterTest, KeyNumberPrintModeAndCompactItems)
{
    link.reply("V20.11");
    ParamPage page = pageFor("VX-D200V", 1, {}, {S("ModelGroupVersionProbe")});
    only(page, "chkRwFlag_ZPrintMode");
    page.SelectByCode(S("cmbZPrintMode"), S("5")); // rotary cutter
    write(page);
    // Index 0 is the version probe, so frames 1 and 2 are the two key writes the print mode
    // becomes, each carrying one byte of 01.
    EXPECT_EQ(link.state().written.mid(1, 2),
              (QList<QByteArray>{setkey(256, hex("01")), setkey(262, hex("01"))}));

    link.state().written.clear();
    link.reply("V20.11");
    // A reduced model on which only CheckBox3 is checked among the flags.
    ParamPage reduced = pageFor("VX-R58", 1, {}, {S("ModelGroupReduced"), S("ModelGroupVersionProbe")});
    reduced.row(S("txt2HorizontalOffset"))->text = S("-3");
    clearFlags(reduced);
    reduced.flag(S("CheckBox3"))->checked = true;
    write(reduced);
    // -3 as a 16-bit word is 0xFFFD, sent low byte first as FD FF.
    EXPECT_TRUE(link.state().written.contains(setkey(316, hex("FDFF"))))
        << "signed words in two's complement";
}
