// What a write may send: only rows shown for the model that came from the printer or
// from the user; never a value that could end its frame or that is not what its field
// takes; and a write that does not reach the printer stops the sequence and says
// which settings stayed unwritten.
#include "../protocol/CommandLayerFixture.h"
#include "PageFixture.h"

#include "params/ParamWriter.h"

namespace
{

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QByteArray frameOf(const QByteArray &verbAndOperands)
{
    return CommandPrefix + verbAndOperands + "\r\n";
}

QByteArray setkey(quint16 key, const QByteArray &value)
{
    return CommandLayer::KeyFrameHead(true, 1, key, quint8(value.size())) + value;
}

// Messages as "key|arg,arg" so a test sees which text and what was filled in.
QString lookup(const QString &key)
{
    return key + QStringLiteral("|%1,%2,%3");
}

class WriteSafetyTest : public CommandLayerTest
{
protected:
    WriteOutcome write(ParamPage &page)
    {
        WriteHooks hooks;
        hooks.text = lookup;
        return WriteAllParameters(cmd, page, hooks);
    }
    static void markAllRead(ParamPage &page)
    {
        for (ParamRow &row : page.rows)
            row.readOk = true;
    }
};

} // namespace

TEST_F(WriteSafetyTest, OnlyShownRowsThatWereReadOrTypedGoOut)
{
    link.reply("V20.11"); // the probe: a key-number printer
    ParamPage page;
    // No ZPL tab: its prefixes are neither read nor shown, whatever the rows hold.
    page.SetUpForModel(
        EnvOf("VX-D200V", 1, {S("FTNNo_GetParaOfZpl_SupportStyle__02_IsN")}, {S("ModelGroupVersionProbe")}));
    ASSERT_FALSE(page.tabVisible.value(S("tabZPL")));
    page.row(S("txtZControlPrefix"))->readOk = true;
    page.row(S("txtDensity"))->text = S("8");
    page.row(S("txtDensity"))->readOk = true;
    page.row(S("txtTearOff"))->text = S("-5");
    page.row(S("txtTearOff"))->edited = true;     // typed, never read
    page.row(S("txtMaxiMumLen"))->text = S("99"); // neither read nor typed

    const WriteOutcome outcome = write(page);
    ASSERT_EQ(outcome.start, WriteStart::Written) << qPrintable(outcome.message);
    const QList<QByteArray> expected = {
        frameOf("getval \"printer_version\""), setkey(208, hex("FBFF")),        setkey(203, hex("08")),
        frameOf("do \"save_param_zone\""),     frameOf("do \"reset_printer\""),
    };
    EXPECT_EQ(link.state().written, expected);

    // The command line's named rows: what was only read stays home.
    link.state().written.clear();
    link.reply("V20.11");
    page.writeOnlyEdited = true;
    write(page);
    EXPECT_FALSE(link.state().written.contains(setkey(203, hex("08"))));
    EXPECT_TRUE(link.state().written.contains(setkey(208, hex("FBFF"))));
}

TEST_F(WriteSafetyTest, ValuesThatCouldBreakAFrameOrDoNotFitTheirFieldStopTheWrite)
{
    struct Case {
        const char *control;
        QStringList value; // the edit's text, or the boxes of an address
        const char *message;
    };
    const Case cases[] = {
        {"txtWPWD", {S("ab\"\r\n\x1b\x1c& do")}, "Lang_Param_BadCharacters"},
        {"txtZControlPrefix", {S("\"")}, "Lang_Param_BadCharacters"},
        {"txtWName", {S("shop\tfloor")}, "Lang_Param_BadCharacters"},
        {"txtZDelimiterChar", {S("\x7f")}, "Lang_Param_BadCharacters"},
        {"txtZFormatPrefix", {QString(100000, QLatin1Char('^'))}, "Lang_Param_TooLong"},
        {"txtMaxiMumLen", {S("abc")}, "Lang_Word_MustNum2"},
        {"txtDLabelWidth", {S("1O4")}, "Lang_Word_MustNum2"},
        {"txtDRowOffset", {S("-")}, "Lang_Word_MustNum2"},
        {"txtTearOff", {S("12a")}, "Lang_Word_MustNum2"},
        {"txtIP", {S("999"), S("1"), S("1"), S("1")}, "Lang_Word_NumRange2"},
        {"txtWGate", {S("10"), S("0"), S("x"), S("1")}, "Lang_Word_MustNum2"},
    };
    for (const Case &c : cases) {
        ParamPage page;
        page.SetUpForModel(EnvOf("VX-TEXT", 2));
        markAllRead(page);
        page.row(S("txtDensity"))->text = S("8");
        page.row(S("cmbDHCP"))->combo.index = DhcpOffMarker;
        page.row(S("cmbWifiDhcp"))->combo.index = DhcpOffMarker;
        ParamRow *row = page.row(S(c.control));
        if (row->kind == RowKind::Address)
            row->parts = c.value;
        else
            row->text = c.value.first();
        link.state().written.clear();
        const WriteOutcome outcome = write(page);
        EXPECT_EQ(outcome.start, WriteStart::CheckFailed) << c.control;
        EXPECT_TRUE(outcome.message.startsWith(S(c.message) + QLatin1Char('|')))
            << qPrintable(outcome.message);
        EXPECT_TRUE(outcome.message.contains(row->labelKey))
            << "names the field: " << qPrintable(outcome.message);
        EXPECT_TRUE(link.state().written.isEmpty()) << c.control;
    }
}

TEST_F(WriteSafetyTest, AWriteThatDoesNotReachThePrinterEndsTheSequenceAndNamesWhatStayedHome)
{
    ParamPage page;
    page.SetUpForModel(EnvOf("VX-TEXT", 2));
    for (const char *control : {"txtTearOff", "txtDensity"}) {
        page.row(S(control))->text = S("7");
        page.row(S(control))->readOk = true;
    }
    link.state().writeResult = WriteFailed; // the link dropped
    const WriteOutcome outcome = write(page);
    EXPECT_EQ(outcome.start, WriteStart::WriteFailed);
    EXPECT_EQ(outcome.notWritten, (QStringList{S("txtTearOff"), S("txtDensity")}));
    EXPECT_TRUE(outcome.message.startsWith(S("Lang_Param_NotWritten|"))) << qPrintable(outcome.message);
    EXPECT_TRUE(outcome.message.contains(S("lblZTearOff"))) << qPrintable(outcome.message);
    for (const QByteArray &frame : link.state().written)
        EXPECT_FALSE(frame.contains("reset_printer")) << "no restart after a failed write";
    EXPECT_FALSE(cmd.PortIsOpen);
}
