/*
 * Drives a COMn setting over a serial line. The number is mapped to a device path in a fixed
 * order: the configured device, then the n-th listed system port, then /dev/ttyS{n-1}. open then
 * checks that the node is a terminal, applies the parsed mode, flushes stale bytes and hands the
 * descriptor to FdLink. The factory gives null for malformed text or an unsupported baud rate.
 */
#include "link/SerialBackend.h"

#include "link/Transport.h"
#include "link/TtyMode.h"
#include "link/WireTrace.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <termios.h>
#include <unistd.h>

namespace {

/// "ttyS2" before "ttyS10": names compared with their trailing numbers as numbers.
bool NaturalLess(const QString &a, const QString &b)
{
    // The name splits into its text and its trailing number: "ttyUSB10" gives ("ttyUSB", 10). A
    // name with no trailing digits gets number 0. The pair compares the text first, then the
    // number.
    auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair(name.left(digits), name.mid(digits).toLongLong());
    };
    return split(a) < split(b);
}

} // namespace

QStringList ListedSerialPorts()
{
    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::sort(ports.begin(), ports.end(), [](const QSerialPortInfo &a, const QSerialPortInfo &b) {
        return NaturalLess(a.portName(), b.portName());
    });
    QStringList paths;
    for (const QSerialPortInfo &port : ports)
        paths.append(port.systemLocation());
    return paths;
}

QString ResolveComDevice(int comNumber, const TransportConfig &config, const QStringList &listedPorts)
{
    const QString configured = config.comDevices.value(comNumber);
    if (!configured.isEmpty())
        return configured;
    // Counting starts at 1: COM1 takes listedPorts[0]. value() gives empty past the end of the
    // list, which falls through to ttyS.
    const QString listed = listedPorts.value(comNumber - 1);
    if (!listed.isEmpty())
        return listed;
    // COM3 with nothing configured or listed becomes /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(comNumber - 1);
}

QString ResolveComDevice(int comNumber, const TransportConfig &config)
{
    // This overload asks the system for its ports on every call.
    return ResolveComDevice(comNumber, config, ListedSerialPorts());
}

SerialBackend::SerialBackend(const SerialPortSetting &setting, const TransportConfig &config)
    : FdLink(config), m_setting(setting)
{
}

int SerialBackend::open()
{
    const QString path = ResolveComDevice(m_setting.comNumber, config());
    const QString name = QStringLiteral("COM%1").arg(m_setting.comNumber);
    const int fd = OpenDeviceNode(path);
    if (fd < 0) {
        // errno is saved before the log call can change it.
        const int error = errno;
        qCWarning(lcWire).noquote() << name << "open failed on" << path << '-' << std::strerror(error);
        return PortOpenFailed;
    }
    // The descriptor is not adopted yet, so it is closed here on failure.
    if (!::isatty(fd) || !ApplySerialMode(fd, m_setting)) {
        qCWarning(lcWire).noquote() << name << "open failed on" << path << "- not a usable serial line";
        ::close(fd);
        return PortOpenFailed;
    }
    // Bytes left over from an earlier session would be taken for the next reply.
    ::tcflush(fd, TCIOFLUSH);
    adopt(fd, false);
    qCDebug(lcWire).noquote() << name << "open on" << path;
    return TransportOk;
}

std::unique_ptr<TransportBackend> MakeSerialBackend(const QString &setting, const TransportConfig &config)
{
    const auto parsed = ParseSerialPortSetting(setting);
    // Parsing checks only the range 50..4000000. TermiosSpeed also turns away rates such as 12345,
    // which the driver does not offer.
    if (!parsed || !TermiosSpeed(parsed->baud))
        return nullptr;
    return std::make_unique<SerialBackend>(*parsed, config);
}
