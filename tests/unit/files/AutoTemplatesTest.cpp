// Auto templates against a scripted printer: the rows of each reply form, the name
// print and delete use, the switch on both paths, and a delete judged by the list.
#include "../protocol/CommandLayerFixture.h"

#include "files/AutoTemplates.h"

#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

namespace
{

// Tests the auto-template helpers on an already open port with a scripted printer whose feature
// check can be narrowed to one feature. Listing reads the names and then the switch state, and
// printing and deleting use the stored names. The switch is written as a bracketed key on the
// first protocol generation and as a text value on the second. A delete is judged by the list read
// after it.
class AutoTemplatesTest : public CommandLayerTest
{
protected:
    void SetUp() override
    {
        CommandLayerTest::SetUp();
        open();
    }
    void withFeature(const char *feature)
    {
        const QString key = QString::fromLatin1(feature);
        // The printer then reports only this one feature, so each call's path depends on it alone.
        printer.has = [key](const QString &asked) { return asked == key; };
    }
    bool wrote(const QByteArray &frame) { return link.state().written.contains(frame); }
    StoragePrinter printer;
};

} // namespace

TEST_F(AutoTemplatesTest, RowsOfEachReplyFormAndTheNamePrintSends)
{
    // A text-frame printer keeps one auto template; the list hides its printer language.
    cmd.ProtocolGeneration = 2;
    // Answers are consumed in order: first the template list, then the switch state.
    link.answer("t1.zpl.prn");
    link.answer("on");
    std::optional<AutoTemplateList> list = RefreshAutoTemplates(cmd, printer);
    ASSERT_TRUE(list);
    // Without the multi-name feature the language part is dropped from the shown name, while names
    // keeps t1.zpl.prn for the print frame below.
    EXPECT_EQ(list->shown, QStringList{QStringLiteral("t1.prn")});
    EXPECT_EQ(list->switchOn, std::optional<bool>(true));
    ASSERT_TRUE(PrintAutoTemplate(cmd, list->names.at(0)));
    EXPECT_EQ(link.lastWritten(),
              QByteArrayLiteral("\x1B\x1C\x26 V1 do \"print\" \"autoform\" \"t1.zpl.prn\"\r\n"));

    // With several names the reply is split as it stands.
    withFeature("FTNNo_Tmp_AutoTmp_Find_ValueMultiStyle__01_Multi");
    link.answer("a.zpl.prn,b.prn");
    link.answer("off");
    list = RefreshAutoTemplates(cmd, printer);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->shown, (QStringList{QStringLiteral("a.zpl.prn"), QStringLiteral("b.prn")}));
    EXPECT_EQ(list->switchOn, std::optional<bool>(false));

    // Nothing back changes nothing.
    EXPECT_FALSE(RefreshAutoTemplates(cmd, printer));
}

TEST_F(AutoTemplatesTest, TheSwitchOnTheKeyPathIsBracketedAndWritesItsByte)
{
    cmd.ProtocolGeneration = 1;
    cmd.ParamZone = 0;
    ASSERT_TRUE(SetAutoformSwitch(cmd, printer, true));
    const QList<QByteArray> &written = link.state().written;
    const QByteArray byte = CommandLayer::KeyFrameHead(true, 0, KeyNo::AutoformSwitch, 1) + '\x01';
    const qsizetype at = written.indexOf(byte);
    // The key write needs the unlock frame directly before it and the save frame directly after
    // it. Checking for an index above 0 also rules out a missing frame, since indexOf returns -1.
    ASSERT_GT(at, 0);
    EXPECT_EQ(written.at(at - 1), CommandLayer::DoActionFrame(KeyAct::unlock_para));
    ASSERT_LT(at, written.size() - 1);
    EXPECT_EQ(written.at(at + 1), CommandLayer::DoActionFrame(KeyAct::save_param_zone));

    // The text path sends the word.
    cmd.ProtocolGeneration = 2;
    cmd.ParamZone = 1;
    ASSERT_TRUE(SetAutoformSwitch(cmd, printer, false));
    EXPECT_TRUE(wrote(CommandLayer::SetValueFrame("\"autoform_switch\"", "off")));
}

TEST_F(AutoTemplatesTest, ADeleteIsJudgedByTheListAfterIt)
{
    cmd.ProtocolGeneration = 2;
    withFeature("FTNNo_Tmp_AutoTmp_Find_ValueMultiStyle__01_Multi");
    struct Case {
        const char *reply;
        const char *listAfter;
        bool deleted;
    };
    for (const Case &c :
         {Case{"", "a.prn,b.prn", false}, Case{"", "b.prn", true}, Case{"OK", "a.prn,b.prn", true}}) {
        link.answer(c.reply);
        link.answer(c.listAfter);
        link.answer("off");
        const AutoTemplateDeletion deletion = DeleteAutoTemplate(cmd, printer, QStringLiteral("a.prn"));
        EXPECT_EQ(deletion.deleted, c.deleted) << c.reply << " then " << c.listAfter;
        ASSERT_TRUE(deletion.left);
        EXPECT_EQ(deletion.left->names.join(QLatin1Char(',')), QString::fromLatin1(c.listAfter));
    }
}

TEST(AutoTemplateNames, AtMost31Characters)
{
    StoragePrinter printer;
    printer.text = [](const QString &) { return QStringLiteral("at most %s"); };
    // Only the name after the directory is measured, and %s in the printer's text is filled with
    // 31.
    EXPECT_TRUE(
        CheckAutoTemplateName(QStringLiteral("/tmp/") + QString(31, QLatin1Char('a')), printer).isEmpty());
    EXPECT_EQ(CheckAutoTemplateName(QString(32, QLatin1Char('a')), printer), QStringLiteral("at most 31"));
}
