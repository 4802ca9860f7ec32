// The device links (COMn, USB, LPTn) on a pseudo-terminal whose master side plays
// the printer. A pty runs a full line discipline, so these also prove that the link
// puts the tty in raw mode: no echo, no CR/LF translation, no eighth-bit stripping,
// no waiting for line ends.

#include "LinkTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace linktest;

namespace {

enum class Route { Config, Environment };

struct PtyCase {
    const char *name;
    const char *setting;
    Route route;
    bool binaryPayload; // false where Xon/Xoff gives two byte values a meaning
};

void PrintTo(const PtyCase &c, std::ostream *out)
{
    *out << '"' << c.setting << '"';
}

/// Points the device behind `setting` at `path`, through the configuration or through
/// the environment variables a technician would set.
TransportConfig PointedAt(const PtyCase &c, const QString &path)
{
    const QString setting = QString::fromLatin1(c.setting);
    QByteArray variable;
    TransportConfig config;
    if (setting.startsWith(QLatin1String("USB"))) {
        config.usbDevice = path;
        variable = "VEXEL_USB_DEVICE";
    } else if (setting.startsWith(QLatin1String("LPT"))) {
        config.lptDevices.insert(setting.mid(3, 1).toInt(), path);
        variable = "VEXEL_LPT" + setting.mid(3, 1).toLatin1() + "_DEVICE";
    } else {
        const int com = setting.section(QLatin1Char(','), 0, 0).mid(3).toInt();
        config.comDevices.insert(com == 0 ? 1 : com, path);
        variable = "VEXEL_COM" + QByteArray::number(com == 0 ? 1 : com) + "_DEVICE";
    }
    if (c.route == Route::Environment) {
        ::setenv(variable.constData(), path.toLocal8Bit().constData(), 1);
        config = TransportConfig::fromEnvironment();
        ::unsetenv(variable.constData());
    }
    config.readTimeoutMs = GuardMs;
    config.quietGapMs = 1000; // the pty may hand a frame over in pieces
    return config;
}

class PtyRoundTrip : public ::testing::TestWithParam<PtyCase>
{
};

TEST_P(PtyRoundTrip, CarriesFramesUnchangedBothWays)
{
    const PtyCase &c = GetParam();
    Pty pty;
    ASSERT_TRUE(pty.ok());
    ScopedTransportConfig scoped(PointedAt(c, pty.slavePath()));
    ScopedPrinter printer;
    ASSERT_EQ(PortOpen(printer.handle, QString::fromLatin1(c.setting)), TransportOk);

    const QByteArray payload = c.binaryPayload ? AllByteValues() : QByteArrayLiteral("getval \"dpi\"\r\n\t\x7f");
    ASSERT_EQ(WriteData(printer.handle, payload.constData(), payload.size()), TransportOk);
    EXPECT_EQ(ReadUpTo(pty.master(), payload.size()), payload);

    ASSERT_TRUE(WriteAll(pty.master(), payload));
    int result = 0;
    EXPECT_EQ(printer.read(payload.size(), &result), payload);
    EXPECT_EQ(result, TransportOk);

    // Had the line echoed the reply, the master would see it before this.
    ASSERT_EQ(WriteData(printer.handle, "ok", 2), TransportOk);
    EXPECT_EQ(ReadUpTo(pty.master(), 2), QByteArrayLiteral("ok"));
    EXPECT_EQ(PortClose(printer.handle), TransportOk);
}

INSTANTIATE_TEST_SUITE_P(
    Links, PtyRoundTrip,
    ::testing::Values(PtyCase{"DefaultSerialText", "COM,BAUDRATE_9600", Route::Environment, true},
                      PtyCase{"SerialRtsCts", "COM1,115200,n,8,1,c", Route::Config, true},
                      PtyCase{"SerialXonXoff", "COM7,19200,e,7,2,x", Route::Config, false},
                      PtyCase{"UsbByConfig", "USB", Route::Config, true},
                      PtyCase{"UsbByEnvironment", "USB", Route::Environment, true},
                      PtyCase{"ParallelByEnvironment", "LPT3", Route::Environment, true}),
    [](const ::testing::TestParamInfo<PtyCase> &info) { return std::string(info.param.name); });

TEST(PtyHangUp, APrinterThatGoesAwayFailsReadsAndWrites)
{
    Pty pty;
    ASSERT_TRUE(pty.ok());
    TransportConfig config;
    config.comDevices.insert(2, pty.slavePath());
    ScopedTransportConfig scoped(config);
    ScopedPrinter printer;
    ASSERT_EQ(PortOpen(printer.handle, QStringLiteral("COM2,9600,n,8,1,n")), TransportOk);
    pty.closeMaster();

    int result = 0;
    EXPECT_TRUE(printer.read(16, &result).isEmpty());
    EXPECT_EQ(result, ReadFailed);
    EXPECT_EQ(WriteData(printer.handle, "x", 1), WriteFailed);
}

} // namespace
