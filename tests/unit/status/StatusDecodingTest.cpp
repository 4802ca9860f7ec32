// Status bytes to conditions, distances to metres.
#include "status/StatusDecoding.h"
#include "status/StatusReader.h"

#include <gtest/gtest.h>

namespace {
// The traits' has() answers true only for this one key; with an empty key, none of the feature
// names the code asks about match.
PrinterTraits withFeature(const char *key)
{
    PrinterTraits p;
    p.model = QStringLiteral("VX-T100");
    const QString feature = QString::fromLatin1(key);
    p.has = [feature](const QString &k) { return k == feature; };
    return p;
}
} // namespace

TEST(StatusDecoding, TheThreeDecodingsOfThePrinterCases)
{
    const PrinterTraits plain = withFeature("");
    // Generation 1 picks the decoding in which set bits are conditions, so these bytes give three
    // keys. At generation 2, all bits set means no condition, and only PState0 is left.
    EXPECT_EQ(StatusShownKeys(QByteArray::fromHex("124000"), 5, ChooseStatusDecoding(1, plain)),
              (QStringList{QStringLiteral("PState1"), QStringLiteral("Lang_PState_Printing"),
                           QStringLiteral("Lang_PState_RibbonNearEnd")}));

    EXPECT_EQ(StatusShownKeys(QByteArray::fromHex("ffffff"), 5, ChooseStatusDecoding(2, plain)),
              QStringList{QStringLiteral("PState0")});

    // The Wifi feature picks the Wifi variant. All-zero bytes switch on every condition: 9 keys
    // with Wifi against 8 without, the extra one being the Wifi link key.
    const PrinterTraits wifi = withFeature("FTNNo_ZdzccdType1");
    ASSERT_EQ(ChooseStatusDecoding(2, wifi), StatusDecoding::ActiveLowWithWifi);
    const QStringList all = StatusShownKeys(QByteArray(3, '\0'), 5, StatusDecoding::ActiveLowWithWifi);
    EXPECT_EQ(all.size(), 9);
    EXPECT_EQ(all.last(), QStringLiteral("PState16"));
    EXPECT_TRUE(all.contains(QStringLiteral("Lang_PState_WifiUnLink")));
    EXPECT_EQ(StatusShownKeys(QByteArray(3, '\0'), 5, StatusDecoding::ActiveLow).size(), 8);

    // No feature is given here, yet this model alone picks the Wifi variant at generation 2.
    PrinterTraits keyParams;
    keyParams.model = QStringLiteral("VX-D420K");
    EXPECT_EQ(ChooseStatusDecoding(2, keyParams), StatusDecoding::ActiveLowWithWifi);
    // An empty reply with a count of 0 yields no keys rather than a normal state.
    EXPECT_TRUE(StatusShownKeys(QByteArray(), 0, StatusDecoding::ActiveHigh).isEmpty()) << "nothing came back";
}

TEST(StatusDecoding, SeverityMarksWhatStopsThePrinter)
{
    EXPECT_EQ(SeverityOf(QStringLiteral("PState0")), StatusSeverity::Normal);
    EXPECT_EQ(SeverityOf(QStringLiteral("PState5")), StatusSeverity::Error);
    EXPECT_EQ(SeverityOf(QStringLiteral("Lang_PState_PaperNearEnd")), StatusSeverity::Warning);
}

TEST(PrinterInfo, DistanceInMetresPerGenerationAndUnit)
{
    // Generation 2 with the flag set: 1000 × 0.0254 = 25.40. Generation 1 with the flag set: 1500
    // / 1000 = 1.50. Flag cleared: 25400 / 25400 = 1.00. Text that is not a number gives an empty
    // string. The results always have two decimals.
    EXPECT_EQ(ShownDistance(QStringLiteral("1000"), 2, true), QStringLiteral("25.40"));
    EXPECT_EQ(ShownDistance(QStringLiteral("1500"), 1, true), QStringLiteral("1.50"));
    EXPECT_EQ(ShownDistance(QStringLiteral("25400"), 1, false), QStringLiteral("1.00"));
    EXPECT_EQ(ShownDistance(QStringLiteral("n/a"), 2, true), QString());
}
