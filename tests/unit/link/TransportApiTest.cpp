// The seven transport calls as the layers above rely on them: results for a missing
// handle, a port opened twice, a closed port and bad settings, with a scripted
// backend plugged into the backend table in place of a device.

#include "LinkTestSupport.h"

#include "link/TransportBackend.h"

#include <gtest/gtest.h>

#include <memory>

using namespace linktest;

namespace {

/// What the scripted link saw; shared with the test.
struct ScriptState {
    // opens and closes count backend calls, written collects every byte written, and reply is used
    // up by read.
    int opens = 0;
    int closes = 0;
    QByteArray written;
    QByteArray reply;
};

class ScriptBackend final : public TransportBackend
{
public:
    // Every backend the factory makes shares the fixture's state through the shared_ptr, so the
    // test sees the counts of whichever backend the handle holds.
    explicit ScriptBackend(std::shared_ptr<ScriptState> state) : m_state(std::move(state)) {}
    int open() override
    {
        ++m_state->opens;
        return TransportOk;
    }
    void close() override { ++m_state->closes; }
    int write(const char *bytes, int count) override
    {
        m_state->written.append(bytes, count);
        return TransportOk;
    }
    // Takes at most capacity bytes from the front of reply and removes them, so each read
    // continues where the last stopped. An empty reply gives ReadTimedOut with count 0, the same
    // result a silent link gives.
    int read(char *buffer, int capacity, int *count) override
    {
        *count = static_cast<int>(std::min<qsizetype>(capacity, m_state->reply.size()));
        std::copy_n(m_state->reply.constData(), *count, buffer);
        m_state->reply.remove(0, *count);
        return *count > 0 ? TransportOk : ReadTimedOut;
    }

private:
    std::shared_ptr<ScriptState> m_state;
};

class ScriptedTransport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered as "Script" but opened below as "SCRIPT" and "script", so prefix matching
        // ignores case. The lambda copies the shared_ptr, so the factory holds the state as well.
        RegisterTransportBackend(QStringLiteral("Script"), [state = state](const QString &, const TransportConfig &) {
            return std::make_unique<ScriptBackend>(state);
        });
        // The fixture's printer is built before SetUp runs; if it could not be created, the test
        // stops here.
        ASSERT_EQ(printer.created, TransportOk);
    }
    // Removing the prefix keeps this entry out of the tests that run after this one.
    void TearDown() override { UnregisterTransportBackend(QStringLiteral("SCRIPT")); }

    std::shared_ptr<ScriptState> state = std::make_shared<ScriptState>();
    ScopedPrinter printer;
};

TEST(TransportHandle, EveryCallWithoutAHandleGivesNoHandleResult)
{
    TransportHandle none = nullptr;
    char buffer[8];
    int count = -1;
    EXPECT_EQ(PortOpen(none, QStringLiteral("USB")), NoHandleResult);
    EXPECT_EQ(PortClose(none), NoHandleResult);
    EXPECT_EQ(WriteData(none, "x", 1), NoHandleResult);
    EXPECT_EQ(ReadData(none, buffer, sizeof buffer, &count), NoHandleResult);
    // count is set to 0 even without a handle, which is why it is reset to -1 before each call.
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(ReadDataEOF(none, buffer, 0, sizeof buffer, 0, 0, &count), NoHandleResult);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(PrinterDestroy(&none), NoHandleResult);
    // Both a pointer to a null handle and a null pointer give NoHandleResult.
    EXPECT_EQ(PrinterDestroy(nullptr), NoHandleResult);
    EXPECT_EQ(PrinterCreator(nullptr, QString::fromLatin1(TransportModelId)), NoHandleResult);
}

TEST(TransportHandle, CreateAndDestroyLeaveTheHandleAsTheContractSays)
{
    // Starts with a non-null value to check that a failed create clears the handle instead of
    // leaving it as it was.
    TransportHandle handle = reinterpret_cast<TransportHandle>(0x1); // stale value from the caller
    EXPECT_EQ(PrinterCreator(&handle, QString()), CreateFailed);
    EXPECT_EQ(handle, nullptr);
    ASSERT_EQ(PrinterCreator(&handle, QString::fromLatin1(TransportModelId)), TransportOk);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(PrinterDestroy(&handle), TransportOk);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(ScriptedTransport, OpeningAnOpenPortGivesPortAlreadyOpenAndKeepsItOpen)
{
    // A second open gives PortAlreadyOpen whatever the setting, even the unknown "FOO". The
    // backend is neither opened again nor closed.
    ASSERT_EQ(PortOpen(printer.handle, QStringLiteral("SCRIPT")), TransportOk);
    // Whatever the second setting, the open port stays as it is.
    EXPECT_EQ(PortOpen(printer.handle, QStringLiteral("script")), PortAlreadyOpen);
    EXPECT_EQ(PortOpen(printer.handle, QStringLiteral("FOO")), PortAlreadyOpen);
    EXPECT_EQ(state->opens, 1);
    EXPECT_EQ(state->closes, 0);
    // The explicit length 3 keeps the embedded zero byte, showing that writes pass bytes through
    // unchanged.
    EXPECT_EQ(WriteData(printer.handle, "\x1B\x00z", 3), TransportOk);
    EXPECT_EQ(state->written, QByteArray("\x1B\x00z", 3));
}

TEST_F(ScriptedTransport, AClosedPortRefusesIoAndOpensAgain)
{
    int result = 0;
    EXPECT_EQ(WriteData(printer.handle, "x", 1), PortNotOpen);
    EXPECT_TRUE(printer.read(4, &result).isEmpty());
    EXPECT_EQ(result, PortNotOpen);

    ASSERT_EQ(PortOpen(printer.handle, QStringLiteral("SCRIPT")), TransportOk);
    EXPECT_EQ(PortClose(printer.handle), TransportOk);
    // A second close still gives TransportOk and does not call the backend's close again.
    EXPECT_EQ(PortClose(printer.handle), TransportOk); // closed stays closed
    EXPECT_EQ(state->closes, 1);
    EXPECT_EQ(WriteData(printer.handle, "x", 1), PortNotOpen);

    // The same printer can open again after a close, which calls the backend's open a second time.
    EXPECT_EQ(PortOpen(printer.handle, QStringLiteral("SCRIPT")), TransportOk);
    EXPECT_EQ(state->opens, 2);
}

TEST_F(ScriptedTransport, ReadDataEofReadsLikeReadData)
{
    ASSERT_EQ(PortOpen(printer.handle, QStringLiteral("SCRIPT")), TransportOk);
    // 13 bytes waiting. A 9-byte buffer takes exactly "dpi=203\r\n" and leaves "rest" for the next
    // read.
    state->reply = QByteArrayLiteral("dpi=203\r\nrest");
    char buffer[9];
    int count = -1;
    // With its three extra arguments left at 0, this call reads the same way ReadData does.
    EXPECT_EQ(ReadDataEOF(printer.handle, buffer, 0, sizeof buffer, 0, 0, &count), TransportOk);
    EXPECT_EQ(QByteArray(buffer, count), QByteArrayLiteral("dpi=203\r\n"));
    EXPECT_EQ(ReadData(printer.handle, buffer, sizeof buffer, &count), TransportOk);
    EXPECT_EQ(QByteArray(buffer, count), QByteArrayLiteral("rest"));
}

TEST_F(ScriptedTransport, DestroyingAnOpenPrinterClosesItsPort)
{
    ASSERT_EQ(PortOpen(printer.handle, QStringLiteral("SCRIPT")), TransportOk);
    // Destroying an open printer calls the backend's close once, so the port does not need to be
    // closed first.
    EXPECT_EQ(PrinterDestroy(&printer.handle), TransportOk);
    EXPECT_EQ(state->closes, 1);
}

TEST_F(ScriptedTransport, AnUnregisteredPrefixIsABadSetting)
{
    // Unregistering with a lower-case name still removes the prefix. "SCRIPT" then becomes a
    // BadPortSetting and the backend is never opened.
    UnregisterTransportBackend(QStringLiteral("script"));
    EXPECT_EQ(PortOpen(printer.handle, QStringLiteral("SCRIPT")), BadPortSetting);
    EXPECT_EQ(state->opens, 0);
}

TEST(TransportOpen, BadSettingsAreRefusedAndLeaveThePortClosed)
{
    ScopedPrinter printer;
    // Every bad setting, including two high bytes, gives BadPortSetting and leaves the port
    // closed, so writes give PortNotOpen.
    for (const char *setting : {"", "FOO", "LPT5", "NET,1.2.3", "COM1,9600,q", "\xff\xfe"}) {
        EXPECT_EQ(PortOpen(printer.handle, QString::fromLatin1(setting)), BadPortSetting) << setting;
        EXPECT_EQ(WriteData(printer.handle, "x", 1), PortNotOpen) << setting;
    }
}

TEST(TransportOpen, MissingDevicesGivePortOpenFailed)
{
    TransportConfig config;
    config.usbDevice = QStringLiteral("/nonexistent/usb/lp0");
    config.lptDevices.insert(2, QStringLiteral("/nonexistent/lp1"));
    config.comDevices.insert(3, QStringLiteral("/nonexistent/ttyS2"));
    // /dev/null opens but is not a terminal, so COM4 gives PortOpenFailed just like the missing
    // paths.
    config.comDevices.insert(4, QStringLiteral("/dev/null")); // there, but no serial line
    ScopedTransportConfig scoped(config);
    ScopedPrinter printer;
    for (const char *setting : {"USB", "LPT2", "COM3,9600", "COM4"}) {
        EXPECT_EQ(PortOpen(printer.handle, QString::fromLatin1(setting)), PortOpenFailed) << setting;
        EXPECT_EQ(WriteData(printer.handle, "x", 1), PortNotOpen) << setting;
    }
}

// Valid numbers replace the defaults, including 0. "soon" and "-5" leave the defaults in place.
// VEXEL_COMX_DEVICE, which has no number, adds no entry.
TEST(TransportConfigEnvironment, ReadsTimeOutsAndDevicePathsAndIgnoresGarbage)
{
    const std::pair<const char *, const char *> variables[] = {
        {"VEXEL_READ_TIMEOUT_MS", "1234"},         {"VEXEL_QUIET_GAP_MS", "soon"},
        {"VEXEL_WRITE_TIMEOUT_MS", "-5"},          {"VEXEL_CONNECT_TIMEOUT_MS", "0"},
        {"VEXEL_USB_DEVICE", "/dev/pts/usb"},      {"VEXEL_LPT3_DEVICE", "/dev/pts/lpt"},
        {"VEXEL_COM12_DEVICE", "/dev/pts/com12"},  {"VEXEL_COMX_DEVICE", "/dev/pts/none"},
    };
    // The variables are set only around fromEnvironment and removed right after, so no later test
    // reads them.
    for (const auto &[name, value] : variables)
        ::setenv(name, value, 1);
    const TransportConfig config = TransportConfig::fromEnvironment();
    for (const auto &[name, value] : variables)
        ::unsetenv(name);

    const TransportConfig defaults;
    EXPECT_EQ(config.readTimeoutMs, 1234);
    EXPECT_EQ(config.quietGapMs, defaults.quietGapMs);
    EXPECT_EQ(config.writeTimeoutMs, defaults.writeTimeoutMs);
    EXPECT_EQ(config.connectTimeoutMs, 0);
    EXPECT_EQ(config.usbDevice, QStringLiteral("/dev/pts/usb"));
    EXPECT_EQ(config.lptDevices, (QMap<int, QString>{{3, QStringLiteral("/dev/pts/lpt")}}));
    EXPECT_EQ(config.comDevices, (QMap<int, QString>{{12, QStringLiteral("/dev/pts/com12")}}));
}

} // namespace
