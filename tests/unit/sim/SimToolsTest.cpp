// The virtual printer's accessory tools: a clock that runs and takes its fields one at
// a time, and the refusals of values out of range.
#include "SimTools.h"
#include "PrinterState.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

using vexel::sim::PrinterState;
using vexel::sim::SimTools;

TEST(SimTools, ClockFieldsAndStampAreOneRunningClock)
{
    SimTools tools;
    PrinterState state;
    tools.setClockSeconds(
        QDateTime(QDate(2024, 1, 31), QTime(23, 59, 30), QTimeZone::utc()).toSecsSinceEpoch());
    // February while the day is 31: held at the month's last day until the day comes.
    ASSERT_TRUE(tools.take("month", "2", state));
    EXPECT_EQ(tools.value("date"), QByteArray("29"));
    EXPECT_TRUE(tools.take("date", "30", state)->refused) << "no 30 February";
    ASSERT_FALSE(tools.take("date", "3", state)->refused);
    ASSERT_FALSE(tools.take("hour", "4", state)->refused);
    const qint64 stamp = tools.value("timestamp")->toLongLong();
    const QDateTime read = QDateTime::fromSecsSinceEpoch(stamp, QTimeZone::utc());
    EXPECT_EQ(read.date(), QDate(2024, 2, 3));
    EXPECT_EQ(read.time().hour(), 4);
    EXPECT_EQ(tools.value("month"), QByteArray("02"));
}

TEST(SimTools, ValuesOutOfRangeAreRefusedAndKeepTheOldOne)
{
    struct Case {
        const char *key;
        const char *value;
        bool refused;
    };
    const Case cases[] = {
        {"rfid_read_power", "27", false},
        {"rfid_read_power", "28", true},
        {"rfid_write_power", "-1", true},
        {"rfid_pos_offset", "-80", false},
        {"rfid_pos_offset", "-81", true},
        {"V03", "Lot42", false},
        {"V03", "a b", true},
        {"V04", "0123456789abcdefg", true},
        {"time_zone", "-480", false},
        {"month", "13", true},
        {"timestamp", "x", true},
        {"display_language", "7", false},
    };
    for (const Case &c : cases) {
        SimTools tools;
        PrinterState state;
        const QByteArray before = state.value(c.key).value_or(QByteArray());
        const auto taken = tools.take(c.key, c.value, state);
        ASSERT_TRUE(taken) << c.key;
        EXPECT_EQ(taken->refused, c.refused) << c.key << " " << c.value;
        // A refused value leaves the stored one; a kept one is what a later read finds.
        if (c.refused) {
            EXPECT_EQ(state.value(c.key).value_or(QByteArray()), before) << c.key;
        } else if (state.value(c.key)) {
            EXPECT_EQ(*state.value(c.key), QByteArray(c.value)) << c.key;
        }
    }
    SimTools tools;
    PrinterState state;
    EXPECT_EQ(tools.take("rfid_wr", "r,h,2,1,4", state)->reply.size(), 8);
    EXPECT_TRUE(tools.take("rfid_wr", "r,h,2,1,7", state)->refused);
    EXPECT_FALSE(tools.take("dpi", "300", state)) << "not a tool's value";
}
