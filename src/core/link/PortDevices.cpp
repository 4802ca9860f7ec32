/*
 * Reports the device path and its presence for each COM port and for USB. The listed serial ports
 * are read once for all COM numbers, and USB is resolved by the same expression DeviceNodeBackend
 * uses.
 */
#include "link/PortDevices.h"

#include "link/DeviceNodeBackend.h"
#include "link/SerialBackend.h"

#include <QFileInfo>

QList<PortDevice> ComPortDevices(int count, const TransportConfig &config)
{
    const QStringList listed = ListedSerialPorts();
    QList<PortDevice> devices;
    for (int n = 1; n <= count; ++n) {
        const QString path = ResolveComDevice(n, config, listed);
        devices.append({QStringLiteral("COM%1").arg(n), path, QFileInfo::exists(path)});
    }
    return devices;
}

PortDevice UsbPrinterDevice(const TransportConfig &config)
{
    const QString path = config.usbDevice.isEmpty() ? FirstUsbPrinterNode() : config.usbDevice;
    // An empty path counts as absent.
    return {QStringLiteral("USB"), path, !path.isEmpty() && QFileInfo::exists(path)};
}
