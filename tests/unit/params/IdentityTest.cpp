// The production-line identity: names the printer can keep, the switch block's other
// bits kept, what a text printer is sent, a failed read that still closes the port,
// and the name lists of the list editor.
#include "../protocol/CommandLayerFixture.h"
#include "PageFixture.h"

#include "params/NameLists.h"
#include "params/ProductionIdentity.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Takes cmd and link from CommandLayerTest; link supplies scripted replies and records written
// frames, opens and closes.
class IdentityTest : public CommandLayerTest
{
};

} // namespace

TEST_F(IdentityTest, OnlyTheTwoSwitchBitsOfTheBlockChange)
{
    // Judged by the cases, bit 0 is ethernet and bit 1 is serial; nullopt leaves a bit as it was
    // and every other bit is kept. For example 0xF0F3 with ethernet false becomes 0xF0F2.
    const struct {
        quint32 old;
        std::optional<bool> ethernet, serial;
        quint32 block;
    } cases[] = {
        {0x0000, true, false, 0x0001},
        {0xF0F3, false, std::nullopt, 0xF0F2},
        {0xF0F0, true, true, 0xF0F3},
        {0x80000003, false, false, 0x80000000},
        {0x0002, std::nullopt, std::nullopt, 0x0002},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SwitchBlock(c.old, c.ethernet, c.serial), c.block) << std::hex << c.old;
}

TEST_F(IdentityTest, EmptyOrUnkeepableNamesAreRefusedRowByRow)
{
    // Label lookup: "lblFactoryName" reads "Maker:", and any other key reads as the key plus "
    // %1".
    const auto refusal = [](IdentityRequest r) {
        return IdentityRefusal(r, [](const QString &k) {
            return k == QLatin1String("lblFactoryName") ? S("Maker:") : k + S(" %1");
        });
    };
    IdentityRequest request;
    request.model = S("VX-D220T");
    // A request with only the model set and no maker is not refused.
    EXPECT_TRUE(refusal(request).isEmpty());
    request.maker = S(" ");
    // A maker of only spaces counts as empty; the expected text shows the label's colon gone and
    // the label placed into the message's %1.
    EXPECT_EQ(refusal(request), S("Lang_Identity_EmptyName Maker"))
        << "an empty maker would erase the printer's";
    // A comma, ']', a double quote, 33 ASCII letters and 11 CJK characters (3 UTF-8 bytes each, 33
    // bytes) are each refused.
    for (const QString &bad : {S("a,b"), S("a]b"), S("a\"b"), QString(33, QLatin1Char('x')),
                               QString(11, QChar(0x4E2D))}) { // 33 bytes of UTF-8
        request.maker = bad;
        EXPECT_TRUE(refusal(request).startsWith(S("Lang_Identity_BadName"))) << qPrintable(bad);
    }
    // Exactly 32 bytes is still accepted.
    request.maker = QString(32, QLatin1Char('x'));
    EXPECT_TRUE(refusal(request).isEmpty());
}

TEST_F(IdentityTest, TextPrinterGetsTheSwitchAsTextAndNoBlock)
{
    // This probe reply makes WriteIdentity treat the printer as a text printer.
    link.reply("V10.05.02"); // the probe: a text printer
    IdentityRequest request;
    request.ethernetInfo = true;
    request.serialInfo = false;
    request.maker = S("Acme");
    const IdentityWriteResult result = WriteIdentity(cmd, EnvOf("VX-D220T", 2), request);
    ASSERT_TRUE(result.answered);
    EXPECT_TRUE(result.failed.isEmpty());
    // Frames are joined with '|' so each setval line can be found as a whole, CR LF included.
    const QByteArray sent = link.state().written.join("|");
    EXPECT_TRUE(sent.contains("setval \"sw_ether\" \"on\"\r\n"));
    EXPECT_TRUE(sent.contains("setval \"sw_com\" \"off\"\r\n"));
    EXPECT_TRUE(sent.contains("setval \"company\" \"Acme\"\r\n"));
    EXPECT_FALSE(sent.contains("setkey")) << "no key number 474 for a text printer";
    // Every port opened during the write was closed again.
    EXPECT_EQ(link.state().opens, link.state().closes);
}

TEST_F(IdentityTest, AFailedReadStillClosesThePort)
{
    // After the probe the link gives no more replies, so the read stays incomplete.
    link.reply("V20.11"); // a key-number printer that then says nothing
    const IdentityReading reading = ReadIdentity(cmd, EnvOf("VX-I600V", 1));
    EXPECT_TRUE(reading.answered);
    EXPECT_FALSE(reading.complete);
    EXPECT_FALSE(reading.model.has_value());
    EXPECT_GE(link.state().closes, 1);
    // Even on this failed read, the port is opened and closed the same number of times.
    EXPECT_EQ(link.state().opens, link.state().closes);
}

TEST_F(IdentityTest, NameListsAddTrimmedRefuseDoublesAndSaveWhole)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const NameList makers{NameListKind::Makers, {}};
    QStringList names = LoadNameList(folder, makers);
    EXPECT_TRUE(names.isEmpty()) << "a missing file is an empty list";
    // Surrounding spaces are trimmed before the name is stored, so the exact "Acme" that follows
    // counts as a duplicate.
    EXPECT_EQ(AddToNameList(names, S("  Acme  ")), AddName::Added);
    EXPECT_EQ(AddToNameList(names, S("Acme")), AddName::Exists);
    EXPECT_EQ(AddToNameList(names, S("acme")), AddName::Added) << "case-sensitive";
    EXPECT_EQ(AddToNameList(names, S("   ")), AddName::Empty);
    EXPECT_EQ(AddToNameList(names, S("A,B")), AddName::Refused);
    ASSERT_TRUE(SaveNameList(folder, makers, names));
    EXPECT_EQ(LoadNameList(folder, makers), (QStringList{S("Acme"), S("acme")}));
    QFile file(NameListPath(folder, NameListKind::Makers));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Names are joined by CR LF with no line break after the last one.
    EXPECT_EQ(file.readAll(), QByteArray("Acme\r\nacme"));
    file.close();

    const NameList heads{NameListKind::HeadMakers, {}};
    ASSERT_TRUE(SaveNameList(folder, heads, {S("Kiyo")}));
    // Saving an empty list leaves an empty file, which loads back as an empty list.
    ASSERT_TRUE(SaveNameList(folder, heads, {})); // the last one deleted
    EXPECT_EQ(QFile(NameListPath(folder, NameListKind::HeadMakers)).size(), 0);

    // Printer-name lists are kept per maker, so saving the "Other" list leaves the "Acme" list as
    // it was.
    const NameList acmePrinters{NameListKind::PrinterNames, S("Acme")};
    ASSERT_TRUE(SaveNameList(folder, acmePrinters, {S("Line 1"), S("Line 2")}));
    ASSERT_TRUE(SaveNameList(folder, {NameListKind::PrinterNames, S("Other")}, {S("X")}));
    EXPECT_EQ(LoadNameList(folder, acmePrinters), (QStringList{S("Line 1"), S("Line 2")}));
    EXPECT_TRUE(LoadNameList(folder, {NameListKind::PrinterNames, S("Nobody")}).isEmpty());
}
