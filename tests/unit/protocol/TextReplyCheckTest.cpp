// Which text replies a read takes as values and which it refuses: values the printer
// sends pass, noise on the line and replies that run on do not, and a refused reply
// leaves nothing on the line for the next exchange.
#include "CommandLayerFixture.h"
#include "protocol/ValueShapes.h"
#include "protocol/Vocabulary.h"

namespace
{

struct ReplyCase {
    const char *what;
    QByteArray reply;
    bool taken;
};

QByteArray bytes(const char *text, qsizetype size)
{
    return QByteArray(text, size);
}

} // namespace

TEST_F(CommandLayerTest, TextReadsTakePrinterValuesAndRefuseNoise)
{
    const ReplyCase cases[] = {
        {"a number", "203", true},
        {"a version", "V10.05.02", true},
        {"a value ended by CR LF", "1.4.2\r\n", true},
        {"an answer ended by LF", "NO\n", true},
        {"a name with spaces", "Front desk printer", true},
        {"a code-page name (GBK)", "\xb2\xe2\xca\xd4-BT", true},
        {"a Latin-1 name", "Caf\xe9 label", true},
        {"a file list", "R_ARIAL.TTF,E_SIMSUN.TTF", true},
        {"zero bytes, dropped",
         bytes("V1\0"
               "0.5\0",
               7),
         true},
        {"noise before the value", bytes("\r\n\0\xff\xfe~203", 9), false},
        {"an escape inside",
         "20\x1b"
         "3",
         false},
        {"a tab inside", "2\t03", false},
        {"two replies run together", "203\r\n1.4.2", false},
        {"a DEL byte", "V10\x7f", false},
    };
    open();
    for (const ReplyCase &c : cases) {
        link.reply(c.reply);
        int count = -1;
        const QString text = cmd.GetValue(Key::dpi, count);
        EXPECT_EQ(!text.isEmpty(), c.taken) << c.what;
        EXPECT_EQ(count > 0, c.taken) << c.what;
        EXPECT_EQ(cmd.LastTransportResult == ReplyRefused, !c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(text, CommandLayer::ReplyText(c.reply.constData(), int(c.reply.size()))) << c.what;
        }
    }
}

TEST_F(CommandLayerTest, ARefusedReplyIsReadAwayAndTheNextReadIsClean)
{
    open();
    link.reply(bytes("\r\n\0\xff\xfe~20", 8)); // noise, then the reply in a second piece
    link.reply("3");
    link.reply(""); // quiet
    link.reply("1.4.2");
    int count = 0;
    EXPECT_TRUE(cmd.GetValue(Key::dpi, count).isEmpty());
    EXPECT_EQ(cmd.LastReplyFault, TextReplyFault::Noise);
    EXPECT_EQ(cmd.GetValue(Key::version, count), QStringLiteral("1.4.2"));
    EXPECT_EQ(cmd.LastReplyFault, TextReplyFault::None);
}

TEST_F(CommandLayerTest, AReplyThatRunsOnPastAnyValueIsRefused)
{
    open();
    // A long reply that ends: the read keeps its first 128 bytes, the rest is read away.
    link.reply(QByteArray(600, 'x'));
    link.reply("");
    link.reply("203");
    int count = 0;
    EXPECT_EQ(cmd.GetValue(Key::fonts, count).size(), 128);
    EXPECT_EQ(cmd.GetValue(Key::dpi, count), QStringLiteral("203"));

    // A line that pours out more than any value: refused, whatever read took it.
    for (int form = 0; form < 3; ++form) {
        link.reply("203" + QByteArray(TextReplyLimitBytes + 1000, 'x'));
        const QString text = form == 0   ? cmd.GetValue(Key::dpi, count)
                             : form == 1 ? cmd.GetValueTwoChunks(Key::dpi, count)
                                         : cmd.GetValueUntilIdle(Key::bitmaps);
        EXPECT_TRUE(text.isEmpty()) << form;
        EXPECT_EQ(cmd.LastReplyFault, TextReplyFault::OverLong) << form;
        EXPECT_TRUE(link.state().replies.empty()) << form << ": the rest is read away";
    }
}

TEST(ValueShapes, ResolutionsAndVersionsCutShortOrGarbledAreNotTaken)
{
    struct Case {
        const char *text;
        bool resolution;
        bool version;
    };
    const Case cases[] = {
        {"203", true, true},
        {"300 ", true, true},
        {"600", true, true},
        {"2", false, true},
        {"20", false, true},
        {"V10.05.02", false, true},
        {"1.4.2", false, true},
        {"V20.1", false, true},
        {"BT-2.4.1", false, true},
        {"V10.", false, false},
        {"1.", false, false},
        {"V", false, false},
        {"\xb2\xe2\xca\xd4", false, false},
        {"", false, false},
        {"20 3", false, true},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(LooksLikeResolution(text), c.resolution) << c.text;
        EXPECT_EQ(LooksLikeVersion(text), c.version) << c.text;
    }
}
