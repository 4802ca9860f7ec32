// The Bluetooth function settings and the Ethernet switch test entry against an
// in-process virtual printer.
#include "network/BtFunctions.h"
#include "SimServer.h"
#include "network/DeviceSwitchActions.h"
#include "protocol/CommandLayer.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace
{

QString S(const char *t)
{
    return QString::fromLatin1(t);
}

class BtFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        // PrinterCreator must report TransportOk; if it fails, the ASSERT ends SetUp before the
        // port setting is filled in.
        ASSERT_EQ(PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)), TransportOk);
        // The command layer reaches the simulated printer over loopback on whatever TCP port the
        // server picked when it started.
        cmd.CurrentPortSetting = QStringLiteral("NET,127.0.0.1,%1").arg(sim.tcpPort());
        // Sleep is replaced by a no-op, so waits inside the command layer take no time in these
        // tests.
        cmd.Sleep = [](int) {};
        env.values.protocolGeneration = 2;
        // Only feature keys beginning with "FTNNo_Bluetooth_0_" count as present, so every other
        // feature reads as absent for this model.
        env.values.feature = [](const QString &key) {
            return key.startsWith(QLatin1String("FTNNo_Bluetooth_0_"));
        };
    }
    void TearDown() override
    {
        PrinterDestroy(&cmd.Handle);
        sim.stop();
    }
    // Passes text keys through unchanged, so the texts and errors the tests compare are the raw
    // keys themselves.
    static QString key(const QString &k) { return k; }
    /// The printer answers on its own thread: give it a moment to take what was sent.
    template <typename Pred> static bool eventually(Pred pred)
    {
        QElapsedTimer clock;
        clock.start();
        // Polls every 10 ms and gives up after about 5000 ms, so a lost frame fails the test
        // instead of hanging it.
        while (!pred()) {
            if (clock.elapsed() > 5000)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    vexel::sim::SimServer sim;
    CommandLayer cmd;
    PageEnv env;
};

} // namespace

TEST_F(BtFunctionsTest, WindowReadsAndWritesItsRowsThenRestartsThePrinter)
{
    BtFunctions bt(cmd, env, key);
    BtFunctionValues values;
    ASSERT_TRUE(bt.Read(values).ok);
    EXPECT_EQ(values.simplePairing, 0); // on
    EXPECT_EQ(values.multiconn, 1);     // off
    EXPECT_EQ(values.svcmask, S("000F"));
    EXPECT_EQ(values.version, S("BT-2.4.1"));
    // Read leaves the port closed once it has its answers.
    EXPECT_FALSE(cmd.PortIsOpen);

    // multiconn 0 is stored by the printer as "on", and the lower-case mask reaches it unchanged.
    values.multiconn = 0;
    values.svcmask = S("001f");
    ASSERT_TRUE(bt.Write(values).ok);
    // The reset is taken on the server's thread, so the test waits until at least one action is
    // recorded.
    ASSERT_TRUE(eventually([this] { return !sim.actions().isEmpty(); }));
    EXPECT_EQ(sim.value("bt_multiconn"), QByteArray("on"));
    EXPECT_EQ(sim.value("bt_svcmask"), QByteArray("001f"));
    EXPECT_EQ(sim.actions().last(), QByteArrayList{"reset_printer"});

    // Records are cleared first, so the empty-frames check below sees only what the refused write
    // sent.
    sim.clearRecords();
    // This three-digit mask is refused before any frame goes out; the four-digit "001f" above was
    // accepted.
    values.svcmask = S("01F");
    const BtResult refused = bt.Write(values);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, S("Lang_bt_svcmask_IsNotValid"));
    EXPECT_TRUE(sim.recordedFrames().isEmpty());
}

TEST_F(BtFunctionsTest, ModuleActionsAndTheEthernetSwitchGoThroughTheDeviceObject)
{
    BtFunctions bt(cmd, env, key);
    ASSERT_TRUE(bt.EnterUpdateMode().ok);
    ASSERT_TRUE(bt.ResetSettings().ok);
    const QList<QByteArrayList> expected = {{"bt_enter_ota"}, {"bt_para_reset"}};
    // The two module actions must arrive in the order they were called.
    EXPECT_TRUE(eventually([&] { return sim.actions() == expected; }));

    const DeviceActionResult off = WriteEthSwitchTest(cmd, env, false, key);
    EXPECT_TRUE(off.ok);
    // With the identity key lookup, the success text is three keys joined with nothing between
    // them.
    EXPECT_EQ(off.text, S("Lang_Word_SetLang_Word_SuccessLang_Word_Exclamation"));
    EXPECT_TRUE(eventually([this] { return sim.value("ethernet_switch") == QByteArray("off"); }));
    // Reading the switch back through the device value path returns the same "off" the server
    // stored.
    EXPECT_EQ(ReadDeviceValue(cmd, env, DeviceValueKind::EthSwitch, key).text, S("off"));
}
