// Text frames are one line: an operand with a double quote, CR, LF or another control
// byte would end the frame early and smuggle a command of its own after it. The
// command layer and the device object refuse such operands and send nothing.
#include "CommandLayerFixture.h"
#include "protocol/TDevPrt.h"
#include "protocol/Vocabulary.h"

#include <functional>

namespace
{

// The value that reset a printer to its factory settings through a Bluetooth PIN.
const QString Injected = QStringLiteral("x\"\r\n\x1b\x1c& V1 do \"factory_default");

} // namespace

TEST_F(CommandLayerTest, OperandsThatWouldBreakATextFrameAreRefusedAndNothingIsSent)
{
    open();
    TDevPrt device(cmd, DevPrtModelInfo{});
    device.Handle = cmd.Handle;
    device.PortSetting = cmd.CurrentPortSetting; // writes through the port the layer opened
    const auto readGone = [](const QString &reply) { return reply.isEmpty() ? -1 : 0; };
    QByteArray buffer;
    int count = 0;
    bool ok = true;
    const struct {
        const char *what;
        std::function<int()> call;
    } cases[] = {
        {"setval, crafted", [&] { return cmd.SetValueExact(Key::bt_pwd, Injected); }},
        {"setval lower-cased", [&] { return cmd.SetValue(Key::bt_pwd, QStringLiteral("a\"b")); }},
        {"setval and read",
         [&] { return cmd.SetValueAndRead(Key::bt_pwd, QStringLiteral("1\n2"), buffer, 4); }},
        {"tab", [&] { return cmd.SetValueExact(Key::bt_pwd, QStringLiteral("1\t2")); }},
        {"delete", [&] { return cmd.SetValueExact(Key::bt_pwd, QStringLiteral("1\x7f")); }},
        {"zero byte", [&] { return cmd.SetValueExact(Key::bt_pwd, QString(QChar(0))); }},
        {"getval argument", [&] { return cmd.GetValueArg(Key::dpi, "a\"b", buffer, 16); }},
        {"do argument", [&] { return cmd.DoActionWithArg(Act::reset_printer, "x\r\n"); }},
        {"do third operand", [&] { return cmd.DoActionWithArgs(Act::reset_printer, Key::dpi, "\"x"); }},
        {"do second operand", [&] { return cmd.DoActionWithArgs(Act::reset_printer, "\"a\"\r\n", "x"); }},
        {"getval key", [&] { return readGone(cmd.GetValue("\"dpi\"\r\n", count)); }},
        {"getval two chunks", [&] { return readGone(cmd.GetValueTwoChunks("\"dpi\"\n", count)); }},
        {"do action", [&] { return cmd.DoAction("\"reset\"\r\n\x1b"); }},
        {"key-layer action", [&] { return cmd.KeyDoAction(KindWord, ok, false, "\"unlock\"\n"); }},
        {"device object setval", [&] { return device.StoreValue(Key::bt_pwd, Injected); }},
        {"device object do", [&] { return device.SendAction("\"x\"\r\n") ? 0 : -1; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        cmd.LastRefusal.clear();
        cmd.LastTransportResult = device.LastResult = TransportOk;
        EXPECT_EQ(c.call(), -1);
        EXPECT_TRUE(link.state().written.isEmpty()) << link.lastWritten().toHex().constData();
        const bool byDevice = QByteArray(c.what).startsWith("device");
        EXPECT_EQ(byDevice ? device.LastResult : cmd.LastTransportResult, OperandRefused);
        if (!byDevice) {
            EXPECT_FALSE(cmd.LastRefusal.isEmpty()) << "the refusal says why";
            EXPECT_FALSE(cmd.LastRefusal.contains(QStringLiteral("factory"))) << "and never echoes the value";
        }
    }
}

TEST_F(CommandLayerTest, LegalOperandsStillGoOutByteForByteAndClearTheRefusal)
{
    open();
    cmd.SetValueExact(Key::bt_pwd, QStringLiteral("a\"b")); // refused first
    ASSERT_FALSE(cmd.LastRefusal.isEmpty());
    // Spaces, punctuation and 8-bit text (é is E9 in the frame) are values like any other.
    EXPECT_EQ(cmd.SetValueExact(Key::wlan_ssid, QStringLiteral("Caf\u00e9 & co, 5'G")), 0);
    EXPECT_TRUE(cmd.LastRefusal.isEmpty());
    EXPECT_EQ(link.state().written,
              QList<QByteArray>{CommandLayer::SetValueFrame(Key::wlan_ssid, "Caf\xe9 & co, 5'G")});
}
