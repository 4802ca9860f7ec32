/*
 * Opens printer device nodes as FdLink descriptors. The factories turn a "USB" or "LPTn" setting
 * into a DeviceNodeBackend holding a node path. open then resolves an empty path to the first USB
 * printer node present at that moment, opens it non-blocking and puts any terminal into raw mode.
 * Finally it hands the descriptor to FdLink::adopt as a non-socket.
 */
#include "link/DeviceNodeBackend.h"

#include "link/PortSetting.h"
#include "link/Transport.h"
#include "link/TtyMode.h"
#include "link/WireTrace.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

QString FirstUsbPrinterNode()
{
    const QDir dir(QStringLiteral("/dev/usb"));
    QStringList nodes = dir.entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files);
    std::sort(nodes.begin(), nodes.end(), [](const QString &a, const QString &b) {
        // Shorter names sort first, so lp0, lp1, lp10, lp2 become lp0, lp1, lp2, lp10.
        return a.size() != b.size() ? a.size() < b.size() : a < b; // lp2 before lp10
    });
    return nodes.isEmpty() ? QString() : dir.filePath(nodes.front());
}

DeviceNodeBackend::DeviceNodeBackend(const QString &name, const QString &path, const TransportConfig &config)
    : FdLink(config), m_name(name), m_path(path)
{
}

int DeviceNodeBackend::open()
{
    const QString path = m_path.isEmpty() ? FirstUsbPrinterNode() : m_path;
    if (path.isEmpty()) {
        qCWarning(lcWire).noquote() << m_name << "open failed: no USB printer node present";
        return PortOpenFailed;
    }
    const int fd = OpenDeviceNode(path);
    if (fd < 0) {
        // errno is saved before logging, because the logging calls could change it.
        const int error = errno;
        qCWarning(lcWire).noquote() << m_name << "open failed on" << path << '-' << std::strerror(error);
        return PortOpenFailed;
    }
    // A tty that refuses raw mode is closed here, since adopt has not yet taken ownership of the
    // descriptor.
    if (::isatty(fd) && !SetTtyRaw(fd)) {
        qCWarning(lcWire).noquote() << m_name << "open failed on" << path << "- the tty refuses raw mode";
        ::close(fd);
        return PortOpenFailed;
    }
    adopt(fd, false);
    qCDebug(lcWire).noquote() << m_name << "open on" << path;
    return TransportOk;
}

std::unique_ptr<TransportBackend> MakeUsbBackend(const QString &setting, const TransportConfig &config)
{
    if (!IsUsbPortSetting(setting))
        return nullptr;
    return std::make_unique<DeviceNodeBackend>(QStringLiteral("USB"), config.usbDevice, config);
}

std::unique_ptr<TransportBackend> MakeLptBackend(const QString &setting, const TransportConfig &config)
{
    const auto number = ParseLptPortSetting(setting);
    if (!number)
        return nullptr;
    // An LPT number with no configured path, or an empty one, falls back to /dev/lp(n-1): LPT2
    // opens /dev/lp1 and is logged as LPT2.
    QString path = config.lptDevices.value(*number);
    if (path.isEmpty())
        path = QStringLiteral("/dev/lp%1").arg(*number - 1);
    return std::make_unique<DeviceNodeBackend>(QStringLiteral("LPT%1").arg(*number), path, config);
}
