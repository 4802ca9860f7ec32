// The accessory tools' rules without a printer: clock conversions in a fixed zone, the
// RFID ranges and the intelligent-variable text rule.
#include "tools/ClockTime.h"
#include "tools/IntelligentVars.h"
#include "tools/PrinterClock.h"
#include "tools/RfidTest.h"

#include <gtest/gtest.h>

namespace {

/// Eight hours east of Greenwich, without daylight saving: the computer's zone of these tests.
const QTimeZone East8(8 * 3600);

QDateTime at(const char *text)
{
    // The optional is dereferenced without a check, so this helper is only given well-formed, real
    // moments.
    return *MomentOfText(QString::fromLatin1(text), East8);
}

QStringList texts(std::initializer_list<const char *> words)
{
    QStringList list;
    for (const char *w : words)
        list.append(QString::fromLatin1(w));
    return list;
}

} // namespace

TEST(ClockTime, StampsAndFieldsMeetInTheComputersZone)
{
    // Stamp 0 in UTC shows as 08:00 in a zone eight hours east, and 2024-01-01 08:00 there is
    // 1704067200 seconds.
    EXPECT_EQ(TextOfMoment(QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc()), East8),
              QStringLiteral("1970-01-01 08:00:00"));
    EXPECT_EQ(at("2024-01-01 08:00:00").toSecsSinceEpoch(), 1704067200);

    // With the first flag set, the write carries a seconds stamp, the same 1704067200.
    const ClockWrite stamp = ClockWriteOf({true, false}, at("2024-01-01 08:00:00"), East8);
    EXPECT_EQ(stamp.stamp, 1704067200);

    // Fields kept in UTC go out eight hours earlier, with the bias beside them.
    const ClockWrite utc = ClockWriteOf({false, true}, at("2024-01-01 08:00:00"), East8);
    EXPECT_EQ(utc.fields, (ClockFields{2024, 1, 1, 0, 0, 0}));
    // The bias is in minutes: -480 is eight hours back from this zone to UTC.
    EXPECT_EQ(utc.bias, -480);

    // Fields kept as local time go out as entered, with no bias.
    const ClockWrite local = ClockWriteOf({false, false}, at("2024-01-01 08:00:00"), East8);
    EXPECT_EQ(local.fields, (ClockFields{2024, 1, 1, 8, 0, 0}));
    EXPECT_EQ(local.bias, 0);

    // Every field except the year is padded to two digits, so 3 becomes "03".
    EXPECT_EQ(TextsOfFields({2024, 3, 5, 7, 8, 9}), texts({"2024", "03", "05", "07", "08", "09"}));
}

TEST(ClockTime, ImpossibleOrMalformedEntriesAreRefused)
{
    const QList<QStringList> refused = {
        texts({"2024", "13", "01", "08", "00", "00"}), // month 13
        texts({"2023", "02", "29", "08", "00", "00"}), // no leap day
        texts({"2024", "01", "01", "24", "00", "00"}), // hour 24
        texts({"2024", "01", "", "08", "00", "00"}),   // blank
        texts({"2024", "01", "x1", "08", "00", "00"}), // not a number
    };
    for (const QStringList &texts : refused) {
        const std::optional<ClockFields> fields = FieldsFromTexts(texts);
        // An entry counts as refused if either the text parse or MomentOf rejects it, so each case
        // may fail at either step.
        EXPECT_FALSE(fields && MomentOf(*fields, East8)) << texts.join(QLatin1Char(' ')).toStdString();
    }
    // 2024 is a leap year, so its 29 February at the last second of the day is accepted.
    EXPECT_TRUE(MomentOf(*FieldsFromTexts(texts({"2024", "02", "29", "23", "59", "59"})), East8));

    // Only the exact "yyyy-MM-dd HH:mm:ss" form parses: a one-digit month, a T separator, missing
    // seconds and a word are all refused.
    for (const char *text : {"2024-1-01 08:00:00", "2024-01-01T08:00:00", "2024-01-01 08:00", "now"})
        EXPECT_FALSE(MomentOfText(QString::fromLatin1(text), East8)) << text;
}

TEST(RfidRules, ValuesOutsideTheirRangeAreRefused)
{
    struct Case {
        const char *setting;
        const char *text;
        bool accepted;
    };
    // The cases bracket each range at its ends: read-power 27 passes and 28 fails, and offset ±80
    // passes while ±81 fails. Padding spaces are accepted, while empty or non-numeric text is
    // refused.
    const Case cases[] = {
        {"read-power", "0", true},    {"read-power", "27", true},    {"read-power", "28", false},
        {"write-power", "-1", false}, {"write-power", " 12 ", true}, {"offset", "-80", true},
        {"offset", "-81", false},     {"offset", "80", true},        {"offset", "81", false},
        {"offset", "5x", false},      {"offset", "", false},
    };
    for (const Case &c : cases) {
        const RfidSetting *setting = FindRfidSetting(QString::fromLatin1(c.setting));
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(RfidValueFault(*setting, QString::fromLatin1(c.text)).isEmpty(), c.accepted)
            << c.setting << " " << c.text;
    }
    // The refusal message includes the range bound, so the user sees the limit that was broken.
    EXPECT_TRUE(RfidValueFault(*FindRfidSetting(QStringLiteral("offset")), QStringLiteral("-81"))
                    .contains(QStringLiteral("80")))
        << "the message names the range";
}

TEST(RfidRules, ReadLengthAndTagLength)
{
    for (const char *ok : {"2", "8", "12"})
        EXPECT_TRUE(RfidReadLengthFault(QString::fromLatin1(ok)).isEmpty()) << ok;
    // 0, 7, negative and word lengths are refused, alongside the accepted 2, 8 and 12.
    for (const char *bad : {"0", "7", "14", "-2", "eight"})
        EXPECT_FALSE(RfidReadLengthFault(QString::fromLatin1(bad)).isEmpty()) << bad;
    // Mode 0 and mode 1 give different second and third fields, and the length always comes last.
    EXPECT_EQ(RfidReadCommand(8, 0), QStringLiteral("r,h,2,1,8"));
    EXPECT_EQ(RfidReadCommand(12, 1), QStringLiteral("r,h,0,2,12"));
    // Six characters give a length of "3", while five give an empty text.
    EXPECT_EQ(RfidInputLength(QStringLiteral("ABCDE")), QString());
    EXPECT_EQ(RfidInputLength(QStringLiteral("ABCDEF")), QStringLiteral("3"));
}

TEST(IntelligentVarRules, KeysAndTheWholeTextRule)
{
    // The key is the index minus one as two digits after V, in quotes, so index 1 maps to "V00".
    EXPECT_EQ(IntelligentVarKey(1), QByteArray("\"V00\""));
    EXPECT_EQ(IntelligentVarKey(3), QByteArray("\"V02\""));
    EXPECT_EQ(IntelligentVarKey(5), QByteArray("\"V04\""));

    // Empty text and text of up to sixteen letters and digits pass.
    for (const char *ok : {"", "AbC123", "0123456789abcdef"})
        EXPECT_TRUE(IntelligentVarFault(QString::fromLatin1(ok)).isEmpty()) << ok;
    // A paste passes the key filter; these never reach a frame.
    for (const QString &bad :
         {QStringLiteral("0123456789abcdefg"), QStringLiteral("a\"b"), QStringLiteral("a b"),
          QStringLiteral("a-b"), QStringLiteral("ab\r"), QStringLiteral("caf\u00e9")})
        EXPECT_FALSE(IntelligentVarFault(bad).isEmpty()) << bad.toStdString();
}
