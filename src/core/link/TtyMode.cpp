/*
 * Puts a tty descriptor into the raw modes the links need. TermiosSpeed maps a baud rate through a
 * fixed table. SetTtyRaw and ApplySerialMode both read the current termios, make it raw with
 * MakeRaw, add framing, speed and flow where asked, and write it back with SetMode, which logs a
 * refusal by the driver on the wire trace.
 */
#include "link/TtyMode.h"

#include "link/WireTrace.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

struct SpeedEntry {
    int baud;
    speed_t speed;
};

constexpr SpeedEntry SpeedTable[] = {
    {50, B50},         {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},       {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},     {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},   {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

tcflag_t DataBitsFlag(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    // Any other count, 8 included, gives eight data bits.
    default: return CS8;
    }
}

void SetFraming(termios &mode, const SerialPortSetting &setting)
{
    // Size, parity and stop bits are cleared first so that bits left by an earlier mode do not
    // combine with the new ones; odd parity needs both PARENB and PARODD.
    mode.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    mode.c_cflag |= DataBitsFlag(setting.dataBits) | CLOCAL | CREAD;
    if (setting.parity != SerialParity::None)
        mode.c_cflag |= PARENB;
    if (setting.parity == SerialParity::Odd)
        mode.c_cflag |= PARODD;
    if (setting.stopBits == 2)
        mode.c_cflag |= CSTOPB;
}

void SetFlow(termios &mode, SerialFlow flow)
{
    // Both kinds of flow control are cleared before one is set, so switching from RTS/CTS to
    // XON/XOFF leaves no hardware flow behind.
    mode.c_cflag &= ~CRTSCTS;
    mode.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (flow == SerialFlow::RtsCts)
        mode.c_cflag |= CRTSCTS;
    else if (flow == SerialFlow::XonXoff)
        mode.c_iflag |= IXON | IXOFF;
}

/// cfmakeraw, ignoring the modem lines. VMIN stays 1: with the descriptor
/// non-blocking, an empty line then reads as EAGAIN, while VMIN 0 would read as 0 and
/// look like a hang-up.
void MakeRaw(termios &mode)
{
    ::cfmakeraw(&mode);
    // CLOCAL makes the port ignore the modem control lines, and CREAD enables the receiver.
    mode.c_cflag |= CLOCAL | CREAD;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
}

bool SetMode(int fd, const termios &mode)
{
    if (::tcsetattr(fd, TCSANOW, &mode) == 0)
        return true;
    const int error = errno;
    qCWarning(lcWire) << "the tty refuses its settings -" << std::strerror(error);
    return false;
}

} // namespace

std::optional<speed_t> TermiosSpeed(int baud)
{
    // Only an exact match counts: 9600 gives B9600, while 14400 has no entry and yields nothing.
    for (const SpeedEntry &entry : SpeedTable) {
        if (entry.baud == baud)
            return entry.speed;
    }
    return std::nullopt;
}

bool SetTtyRaw(int fd)
{
    termios mode{};
    if (::tcgetattr(fd, &mode) != 0)
        return false;
    MakeRaw(mode);
    return SetMode(fd, mode);
}

bool ApplySerialMode(int fd, const SerialPortSetting &setting)
{
    const auto speed = TermiosSpeed(setting.baud);
    termios mode{};
    // A baud rate outside the table fails before the tty is touched.
    if (!speed || ::tcgetattr(fd, &mode) != 0)
        return false;
    MakeRaw(mode);
    SetFraming(mode, setting);
    ::cfsetispeed(&mode, *speed);
    ::cfsetospeed(&mode, *speed);
    SetFlow(mode, setting.flow);
    if (SetMode(fd, mode))
        return true;
    // With no flow control asked for there is nothing to drop, so the first refusal is final;
    // otherwise the same mode is retried with flow control cleared.
    if (setting.flow == SerialFlow::None)
        return false;
    qCWarning(lcWire) << "flow control" << static_cast<char>(setting.flow) << "refused; running without it";
    SetFlow(mode, SerialFlow::None);
    return SetMode(fd, mode);
}
