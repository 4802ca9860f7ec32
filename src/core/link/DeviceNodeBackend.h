#pragma once
// "USB" and "LPT1".."LPT4": the kernel's printer device nodes, which move bytes
// without any settings of their own. USB is the configured node (usbDevice,
// VEXEL_USB_DEVICE), else the first /dev/usb/lp* present; LPTn is /dev/lp{n-1} unless
// configured otherwise. Tests point either at a pseudo-terminal, which is put in raw
// mode like any tty found there.

#include "link/FdLink.h"

#include <memory>

class DeviceNodeBackend final : public FdLink
{
public:
    /// `path` empty: the first USB printer node present, looked up when opening.
    DeviceNodeBackend(const QString &name, const QString &path, const TransportConfig &config);
    int open() override;

private:
    QString m_name; // "USB", "LPT2": for the log
    QString m_path;
};

/// The first /dev/usb/lp* present, in natural order; empty when none is.
QString FirstUsbPrinterNode();

std::unique_ptr<TransportBackend> MakeUsbBackend(const QString &setting, const TransportConfig &config);
std::unique_ptr<TransportBackend> MakeLptBackend(const QString &setting, const TransportConfig &config);
