// Dots to display units and back at each resolution, inches, and plain dots.
#include "params/Units.h"

#include <gtest/gtest.h>

namespace {
// Builds the unit settings from a resolution string, a unit (millimetres unless given) and the
// plain-dots switch.
LengthUnits at(const char *dpi, const QString &unit = UnitMm, bool plain = false)
{
    return LengthUnits{unit, QString::fromLatin1(dpi), plain};
}
} // namespace

TEST(Units, DotsToDisplayRoundsPerResolution)
{
    struct Case {
        const char *dpi, *dots, *shown;
        bool inch;
    };
    // The expected numbers fit 8 dots per mm at 203, 11.8 at 300 and 23.6 at 600. For example, 100
    // / 8 = 12.5 and 590 / 11.8 = 50.
    const Case cases[] = {
        {"203", "100", "12", false},  // 12.5 truncated
        {"203", "-20", "-2", false},  // toward zero
        {"300", "590", "50", false},
        {"300", "5", "0", false},     // 0.42 rounds down
        {"300", "6", "1", false},     // 0.51 rounds up
        {"600", "708", "30", false},
        {"203", "812", "3.98", true}, // 101 mm / 25.4
        {"", "100", "12", false},     // unknown resolution counts as 203
        {"300", "", "", false},
    };
    // At 203 the millimetres are truncated toward zero, while at 300 and 600 they are rounded. An
    // empty dot string shows as empty.
    for (const Case &c : cases)
        EXPECT_EQ(DotsToDisplay(QLatin1String(c.dots), at(c.dpi, c.inch ? UnitInch : UnitMm)),
                  QLatin1String(c.shown))
            << c.dpi << " " << c.dots;
}

TEST(Units, RoundingTiesGoToTheEvenNumber)
{
    // 59 / 23.6 is exactly 2.5 and rounds to the even 2; 59 / 11.8 at 300 is exactly 5.
    EXPECT_EQ(DotsToDisplay(QStringLiteral("59"), at("600")), QStringLiteral("2")); // 2.5 exactly
    EXPECT_EQ(DotsToDisplay(QStringLiteral("83"), at("600")), QStringLiteral("4")); // 3.52
    EXPECT_EQ(DotsToDisplay(QStringLiteral("59"), at("300")), QStringLiteral("5"));
}

TEST(Units, DisplayToDotsAndBack)
{
    // The reverse multiplies: 12 × 8 = 96, 50 × 11.8 = 590, 30 × 23.6 = 708. 3.98 inches becomes
    // 101 mm and then 808 dots, not the 812 it came from.
    EXPECT_EQ(DisplayToDots(QStringLiteral("12"), at("203")).value(), QStringLiteral("96"));
    EXPECT_EQ(DisplayToDots(QStringLiteral("50"), at("300")).value(), QStringLiteral("590"));
    EXPECT_EQ(DisplayToDots(QStringLiteral("30"), at("600")).value(), QStringLiteral("708"));
    EXPECT_EQ(DisplayToDots(QStringLiteral("-2"), at("203")).value(), QStringLiteral("-16"));
    EXPECT_EQ(DisplayToDots(QStringLiteral("3.98"), at("203", UnitInch)).value(), QStringLiteral("808"));
    // Empty text converts to an empty value, while text that is not a number yields no value.
    EXPECT_EQ(DisplayToDots(QString(), at("203")).value(), QString());
    EXPECT_FALSE(DisplayToDots(QStringLiteral("12a"), at("203")).has_value());
}

TEST(Units, PlainDotModelsAreNeverConverted)
{
    // With the plain flag set, the text passes through unchanged both ways, whatever the unit and
    // resolution.
    EXPECT_EQ(DotsToDisplay(QStringLiteral("640"), at("300", UnitMm, true)), QStringLiteral("640"));
    EXPECT_EQ(DisplayToDots(QStringLiteral("640"), at("300", UnitMm, true)).value(), QStringLiteral("640"));
}

TEST(Units, UnitSwitchReDisplaysLengths)
{
    // 101 / 25.4 = 3.976 shows as 3.98, and 3.98 × 25.4 = 101.09 shows as 101. Text that is not a
    // number gives no value.
    EXPECT_EQ(MmTextToInch(QStringLiteral("101")).value(), QStringLiteral("3.98"));
    EXPECT_EQ(InchTextToMm(QStringLiteral("3.98")).value(), QStringLiteral("101"));
    EXPECT_FALSE(MmTextToInch(QStringLiteral("x")).has_value());
}
