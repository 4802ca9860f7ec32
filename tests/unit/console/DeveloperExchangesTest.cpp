// The developer windows' exchanges against a scripted link: their frames, and the
// port closed again on every path.
#include "console/DeveloperExchanges.h"
#include "../protocol/CommandLayerFixture.h"
#include "protocol/Vocabulary.h"

// Runs the developer-window helpers against the scripted link, checking the frames they write and
// that the port ends closed on success and on failure. A key write sends setval and then the
// reset_printer action. Reads and the port test close the port whether or not an answer came.
TEST_F(CommandLayerTest, DeveloperKeyWritesRestartThePrinterAndReadsCloseQuietly)
{
    EXPECT_EQ(StrKeyOf(QStringLiteral("WIFI - IP地址")), Key::wlan_ip);
    EXPECT_FALSE(StrKeyOf(QStringLiteral("nothing")).has_value());

    ASSERT_TRUE(WriteStrKeyAndReset(cmd, Key::wlan_mod, QStringLiteral("sta")));
    EXPECT_EQ(link.state().written, (QList<QByteArray>{CommandPrefix + "setval \"wlan_mod\" \"sta\"\r\n",
                                                       CommandPrefix + "do \"reset_printer\"\r\n"}));
    EXPECT_FALSE(cmd.PortIsOpen);

    link.state().written.clear();
    // With no key, only the restart frame is written.
    ASSERT_TRUE(WriteStrKeyAndReset(cmd, std::nullopt, QStringLiteral("x")));
    EXPECT_EQ(link.state().written, QList<QByteArray>{CommandPrefix + "do \"reset_printer\"\r\n"})
        << "without a matching description only the restart goes out";

    link.answer(QByteArrayLiteral("HouseNet"));
    EXPECT_EQ(ReadStrKey(cmd, Key::wlan_ssid), QStringLiteral("HouseNet"));
    EXPECT_FALSE(cmd.PortIsOpen);
    EXPECT_EQ(link.state().opens, link.state().closes);

    link.state().openResult = PortOpenFailed;
    EXPECT_FALSE(ReadStrKey(cmd, Key::wlan_ssid).has_value());
    EXPECT_FALSE(WriteStrKeyAndReset(cmd, Key::wlan_ip, QStringLiteral("10.0.0.1")));
    // Each helper whose port fails to open shows one message box, giving two.
    EXPECT_EQ(messages.boxes.size(), 2);
}

TEST_F(CommandLayerTest, ThePortTestClosesItsPortWhetherOrNotTheVersionCame)
{
    link.serve(QStringLiteral("USB"));
    for (const bool answered : {true, false}) {
        const int closesBefore = link.state().closes;
        if (answered)
            link.answer(QByteArrayLiteral("V10.3"));
        // The result is the version text, or an empty string when nothing came back; either way
        // the port is closed once.
        EXPECT_EQ(OpenPortTest(cmd, false), answered ? QStringLiteral("V10.3") : QString());
        EXPECT_EQ(link.lastWritten(), CommandPrefix + "getval \"version\"\r\n");
        EXPECT_EQ(link.state().closes, closesBefore + 1) << "answered: " << answered;
        EXPECT_FALSE(cmd.PortIsOpen);
    }
}
