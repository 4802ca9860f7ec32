// The port setting texts: which ones reach a backend, and what the serial and
// network forms are read as. Malformed texts must be refused here, before any
// device is touched.

#include "link/PortSetting.h"
#include "link/TransportBackend.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Cases print as their setting text, so a failing row names itself.
template <typename Case>
void PrintSetting(const Case &c, std::ostream *out)
{
    *out << '"' << c.setting << '"';
}

// One row: a setting text and whether CreateTransportBackend should return a backend for it.
struct BackendCase {
    const char *setting;
    bool accepted;
};

// gtest calls PrintTo to show a parameter in failure output; without it the row would print as a
// raw byte dump.
void PrintTo(const BackendCase &c, std::ostream *out)
{
    PrintSetting(c, out);
}

class SettingReachesBackend : public ::testing::TestWithParam<BackendCase>
{
};

TEST_P(SettingReachesBackend, OnlyWellFormedTextsGetOne)
{
    const BackendCase &c = GetParam();
    // The factories only read the text; no device is opened here.
    const auto backend = CreateTransportBackend(QString::fromLatin1(c.setting), TransportConfig{});
    // Only checks whether a backend comes back, not which kind.
    EXPECT_EQ(backend != nullptr, c.accepted) << c.setting;
}

// The accepted rows show that surrounding spaces and lower case are tolerated. LPT1 to LPT4 are
// accepted while LPT0 and LPT5 are not. NET needs a four-part address. A baud rate outside the
// known set, such as 12345, is refused.
INSTANTIATE_TEST_SUITE_P(Forms, SettingReachesBackend,
                         ::testing::Values(
                             // the program's defaults and the dialogs' forms
                             BackendCase{"USB", true}, BackendCase{"COM,BAUDRATE_9600", true},
                             BackendCase{"LPT1", true}, BackendCase{"NET,192.168.0.33", true},
                             BackendCase{"COM1,115200,n,8,1,c", true}, BackendCase{"NET,10.0.20.222,9100", true},
                             BackendCase{"LPT4", true}, BackendCase{" usb ", true}, BackendCase{"net,127.0.0.1,1", true},
                             // malformed or unknown
                             BackendCase{"", false}, BackendCase{"   ", false}, BackendCase{"FOO", false},
                             BackendCase{"FOO,1,2", false}, BackendCase{",USB", false}, BackendCase{"1USB", false},
                             BackendCase{"USB1", false}, BackendCase{"USB,9600", false}, BackendCase{"LPT5", false},
                             BackendCase{"LPT0", false}, BackendCase{"LPT", false}, BackendCase{"LPT1,x", false},
                             BackendCase{"NET", false}, BackendCase{"NET,", false}, BackendCase{"NET,1.2.3", false},
                             BackendCase{"NETWORK,1.2.3.4", false}, BackendCase{"COM1,12345", false},
                             BackendCase{"COMX", false}));

// ---- network form ---------------------------------------------------------------------

struct NetCase {
    const char *setting;
    // When null, the setting must be refused and port is not checked.
    const char *address; // null: refused
    int port;
};

void PrintTo(const NetCase &c, std::ostream *out)
{
    PrintSetting(c, out);
}

class NetSetting : public ::testing::TestWithParam<NetCase>
{
};

TEST_P(NetSetting, ReadsAddressAndPort)
{
    const NetCase &c = GetParam();
    const auto parsed = ParseNetPortSetting(QString::fromLatin1(c.setting));
    if (c.address == nullptr) {
        EXPECT_FALSE(parsed) << c.setting;
        return;
    }
    ASSERT_TRUE(parsed) << c.setting;
    EXPECT_EQ(parsed->address, QString::fromLatin1(c.address));
    EXPECT_EQ(parsed->port, c.port);
}

// A missing or empty port becomes 9100, and ports run from 1 to 65535. An address needs exactly
// four parts of 0 to 255. Spaces around fields and a lower-case "net" are allowed. A third field,
// a sign or a letter in the port, a host name or another prefix is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, NetSetting,
    ::testing::Values(NetCase{"NET,192.168.0.33", "192.168.0.33", 9100},
                      NetCase{"NET,10.0.20.222,9100", "10.0.20.222", 9100},
                      NetCase{"net, 127.0.0.1 , 6101 ", "127.0.0.1", 6101},
                      NetCase{"NET,010.000.020.222,1", "10.0.20.222", 1},
                      NetCase{"NET,1.2.3.4,", "1.2.3.4", 9100}, // emptied port field
                      NetCase{"NET,255.255.255.255,65535", "255.255.255.255", 65535},
                      NetCase{"NET,1.2.3", nullptr, 0}, NetCase{"NET,1.2.3.4.5", nullptr, 0},
                      NetCase{"NET,1..3.4", nullptr, 0}, NetCase{"NET,256.1.1.1", nullptr, 0},
                      NetCase{"NET,1.2.3.4,0", nullptr, 0}, NetCase{"NET,1.2.3.4,65536", nullptr, 0},
                      NetCase{"NET,1.2.3.4,91OO", nullptr, 0}, NetCase{"NET,1.2.3.4,+9100", nullptr, 0},
                      NetCase{"NET,-1.2.3.4", nullptr, 0}, NetCase{"NET,printer.local", nullptr, 0},
                      NetCase{"NET,1.2.3.4,9100,1", nullptr, 0}, NetCase{"TCP,1.2.3.4", nullptr, 0}));

// ---- serial form ----------------------------------------------------------------------

struct SerialCase {
    const char *setting;
    bool accepted;
    // Compared only for rows that are accepted.
    SerialPortSetting expected;
};

// Builds the expected value from letters, so rows read like setting texts. Parity and flow are
// cast straight from their characters, so they are compared as those character codes.
constexpr SerialPortSetting Serial(int com, int baud, char parity, int bits, int stop, char flow)
{
    return {com, baud, static_cast<SerialParity>(parity), bits, stop, static_cast<SerialFlow>(flow)};
}

SerialCase Good(const char *setting, SerialPortSetting expected)
{
    return {setting, true, expected};
}

// Refused rows carry a default-built value that is never compared.
SerialCase Bad(const char *setting)
{
    return {setting, false, {}};
}

void PrintTo(const SerialCase &c, std::ostream *out)
{
    PrintSetting(c, out);
}

class SerialSetting : public ::testing::TestWithParam<SerialCase>
{
};

TEST_P(SerialSetting, ReadsPartsByShapeAndOrder)
{
    const SerialCase &c = GetParam();
    const auto parsed = ParseSerialPortSetting(QString::fromLatin1(c.setting));
    // ASSERT ends the row when acceptance differs, so values are compared only when both sides
    // accept.
    ASSERT_EQ(parsed.has_value(), c.accepted) << c.setting;
    if (parsed) {
        EXPECT_EQ(*parsed, c.expected) << c.setting;
    }
}

// Missing parts take 9600, n, 8, 1 and n, and a bare "COM" is COM1. Parts are told apart by shape
// and must come in order, so "COM1,8,9600" and "COM1,c,n" are refused. 9 data bits, 3 or 1.5 stop
// bits, a seventh part and words such as "even" or "fast" are also refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, SerialSetting,
    ::testing::Values(
        Good("COM,BAUDRATE_9600", Serial(1, 9600, 'n', 8, 1, 'n')),
        Good("COM1,115200,n,8,1,c", Serial(1, 115200, 'n', 8, 1, 'c')),
        Good("COM18,1200,e,7,2,x", Serial(18, 1200, 'e', 7, 2, 'x')),
        Good("com3,baudrate_4800,O,8,1,X", Serial(3, 4800, 'o', 8, 1, 'x')),
        Good("COM2", Serial(2, 9600, 'n', 8, 1, 'n')),
        // parts left out with their comma
        Good("COM1,19200,8,1,c", Serial(1, 19200, 'n', 8, 1, 'c')),
        Good("COM1,e,7,2", Serial(1, 9600, 'e', 7, 2, 'n')),
        Good("COM1,57600,c", Serial(1, 57600, 'n', 8, 1, 'c')),
        // "n" is parity while parity may still come, else flow
        Good("COM1,9600,n", Serial(1, 9600, 'n', 8, 1, 'n')),
        Good("COM1,9600,8,1,n", Serial(1, 9600, 'n', 8, 1, 'n')),
        Good("COM1,9600,e,8,1,n", Serial(1, 9600, 'e', 8, 1, 'n')),
        Good(" COM4 , 38400 , n , 8 , 1 , n ", Serial(4, 38400, 'n', 8, 1, 'n')),
        Bad(""), Bad("COM0"), Bad("COM-1"), Bad("COMX"), Bad("COM1:"), Bad("COM1,fast"),
        Bad("COM1,BAUDRATE_"), Bad("COM1,BAUDRATE_x"), Bad("COM1,9600,z"), Bad("COM1,9600,n,9,1"),
        Bad("COM1,9600,n,8,3"), Bad("COM1,9600,n,8,1.5"), Bad("COM1,8,9600"), Bad("COM1,9600,9600"),
        Bad("COM1,c,n"), Bad("COM1,9600,n,8,1,c,x"), Bad("COM1,9600,even"), Bad("USB")));

} // namespace
