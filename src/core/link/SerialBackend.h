#pragma once
// "COMn,baud,parity,bits,stop,flow": a serial port driven through termios. COMn is a
// name from the printer's Windows heritage; the device behind it comes from the
// configuration (comDevices, VEXEL_COMn_DEVICE), else the n-th serial port the
// system lists, else /dev/ttyS{n-1}.

#include "link/FdLink.h"
#include "link/PortSetting.h"

#include <memory>

class SerialBackend final : public FdLink
{
public:
    SerialBackend(const SerialPortSetting &setting, const TransportConfig &config);
    int open() override;

private:
    SerialPortSetting m_setting;
};

/// The device path behind COMn.
QString ResolveComDevice(int comNumber, const TransportConfig &config);
/// The same with the system's serial ports listed once by the caller.
QString ResolveComDevice(int comNumber, const TransportConfig &config, const QStringList &listedPorts);
/// The serial ports the system lists, as device paths in natural name order.
QStringList ListedSerialPorts();

/// Factory for the backend table: null when the text is malformed or the baud rate is
/// one the serial driver does not offer.
std::unique_ptr<TransportBackend> MakeSerialBackend(const QString &setting, const TransportConfig &config);
