#pragma once
// Which device on this machine stands behind a port name, for the port dialogs to
// show: the serial device of each COMn and the USB printer node. The same rules as
// the backends use when they open the port.

#include "link/TransportConfig.h"

#include <QList>
#include <QString>

struct PortDevice {
    QString name;         // "COM3", "USB"
    QString path;         // "/dev/ttyUSB0"; empty when no device is known
    bool present = false; // the path exists on this machine
};

/// COM1 to COM`count` with their device paths.
QList<PortDevice> ComPortDevices(int count, const TransportConfig &config = CurrentTransportConfig());
/// The node "USB" opens: the configured one, else the first USB printer node present.
PortDevice UsbPrinterDevice(const TransportConfig &config = CurrentTransportConfig());
