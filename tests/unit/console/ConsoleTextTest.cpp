// The console's conversions and field checks.
#include "console/ConsoleText.h"
#include "base/HexText.h"

#include <gtest/gtest.h>

// Checks the console's pure conversions with no link involved. Typed hex pages become bytes, text
// and hex pages turn into each other, reply bytes become hex, and the interval and reply-length
// fields are clamped. It also covers strict hex parsing with its fault report, the hex dump
// layout, the load-method names and the text shown for a loaded file.
TEST(ConsoleText, HexPagesBecomeBytesOrAreRefusedWhole)
{
    struct Case {
        const char *page;
        const char *bytes; // hex, or nullptr when the page is refused
    };
    // Commas, blanks, CR LF or LF may separate tokens, and a 0x prefix is allowed. A three-digit
    // token such as 1FF still yields the single byte ff. One bad token refuses the whole page
    // rather than returning the bytes before it.
    const Case cases[] = {
        {"0x1B,0x40\r\n0D 0A", "1b400d0a"},
        {"0x1B,0x40\n0D 0A", "1b400d0a"},
        {"1FF", "ff"},
        {"  41   42  ", "4142"},
        {"G1", nullptr},
        {"41 4Z", nullptr},
        {"-1", nullptr},
    };
    for (const Case &c : cases) {
        const auto bytes = CreateSendByteArray(QString::fromLatin1(c.page));
        if (c.bytes) {
            ASSERT_TRUE(bytes.has_value()) << c.page;
            EXPECT_EQ(*bytes, QByteArray::fromHex(c.bytes)) << c.page;
        } else {
            EXPECT_FALSE(bytes.has_value()) << c.page;
        }
    }
}

TEST(ConsoleText, PagesSwitchBetweenTextAndHexInPlace)
{
    // Each character becomes two upper-case digits and a trailing space, the same form
    // HexPageToText reads back and HexReplyText writes.
    EXPECT_EQ(TextToHexPage(QStringLiteral("AB")), QStringLiteral("41 42 "));
    // The text box keeps bare line feeds; what goes to the printer ends its lines in CR LF.
    for (const char *page : {"A\nB\n", "A\r\nB\r\n", "A\rB\r"})
        EXPECT_EQ(WithFrameLineEnds(QString::fromLatin1(page)), QStringLiteral("A\r\nB\r\n")) << page;
    EXPECT_EQ(HexPageToText(QStringLiteral("41 42 ")), QStringLiteral("AB"));
    EXPECT_FALSE(HexPageToText(QStringLiteral("41 XY")).has_value());
    EXPECT_EQ(HexReplyText(QByteArray::fromHex("41420d")), QStringLiteral("41 42 0D "));
}

TEST(ConsoleText, FieldChecksClampIntervalAndReplyLength)
{
    EXPECT_EQ(CheckSleepTime(QStringLiteral("50")), QStringLiteral("100"));
    EXPECT_EQ(CheckSleepTime(QString()), QStringLiteral("100"));
    EXPECT_EQ(CheckSleepTime(QStringLiteral("2500")), QStringLiteral("2500"));
    // The reply length is held between 1 and 256: 1000 falls to 256, while 0 and an empty field
    // both give 1.
    EXPECT_EQ(CheckReadLength(QStringLiteral("1000")), QStringLiteral("256"));
    EXPECT_EQ(CheckReadLength(QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(CheckReadLength(QString()), QStringLiteral("1"));
    EXPECT_EQ(CheckReadLength(QStringLiteral("12")), QStringLiteral("12"));
}

TEST(HexText, StrictParsingAndDumps)
{
    EXPECT_EQ(ParseHexText(QStringLiteral("1b1C 0x26\n20")), QByteArray::fromHex("1b1c2620"));
    QString bad;
    // A lone digit is refused rather than padded, and the offending token comes back through the
    // second argument.
    EXPECT_FALSE(ParseHexText(QStringLiteral("1B 1C 2"), &bad).has_value());
    EXPECT_EQ(bad, QStringLiteral("2"));
    // The dump row is an eight-digit offset and two spaces, then the hex bytes padded to 47
    // characters and two spaces, then the characters with the unprintable 0x01 shown as a dot.
    EXPECT_EQ(FormatHexDump(QByteArray("AB\x01", 3)), QStringLiteral("00000000  41 42 01") +
                                                          QString(47 - 8, QLatin1Char(' ')) +
                                                          QStringLiteral("  AB.\n"));
}

TEST(ConsoleText, LoadedFilesAndTheLoadMethodBox)
{
    EXPECT_EQ(FileLoadMethodNames(QStringLiteral("Method {[0]}")),
              (QStringList{QStringLiteral("Method 1"), QStringLiteral("Method 2:UTF-8")}));

    const QByteArray file = QByteArrayLiteral("A\xC3\xA9\r\nB\r\n");
    // With the first flag set the file is shown as a hex page. With the second, its bytes are read
    // as UTF-8 and each CR LF becomes a bare line feed.
    EXPECT_EQ(LoadedPageText(file, true, false), QStringLiteral("41 C3 A9 0D 0A 42 0D 0A "));
    EXPECT_EQ(LoadedPageText(file, false, true), QStringLiteral("A\u00E9\nB\n"));
}

TEST(ConsoleText, HexPairsBecomeCharacters)
{
    const QString sample =
        QStringLiteral("21 20 55 54 49 4C 49 54 49 45 53 0D 0A 52 2D 52 45 53 54 5F 42 54 0D 0A "
                       "50 52 49 4E 54 0D 0A");
    EXPECT_EQ(HexPairsToText(sample), QStringLiteral("! UTILITIES\r\nR-REST_BT\r\nPRINT\r\n"));
    EXPECT_EQ(HexPairsToText(QStringLiteral(" 4 1\t42 4")), QStringLiteral("AB"))
        << "blanks anywhere, a lone digit left";
    EXPECT_FALSE(HexPairsToText(QStringLiteral("41 G2")).has_value());
}
