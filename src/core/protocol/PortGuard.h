#pragma once
// Opens the command layer's (or the device object's) port for one action and closes
// it when the action ends, on every path out of it.

#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"

class PortGuard
{
public:
    /// Opens the port (an error box on failure when `show`).
    explicit PortGuard(CommandLayer &cmd, bool show = true) : m_cmd(cmd), m_open(cmd.EnsurePortOpenQuiet(show)) {}
    ~PortGuard()
    {
        if (m_open)
            m_cmd.ClosePortChecked();
    }
    PortGuard(const PortGuard &) = delete;
    PortGuard &operator=(const PortGuard &) = delete;

    bool isOpen() const { return m_open; }

private:
    CommandLayer &m_cmd;
    bool m_open;
};

/// The same through the device object: opened without a box (the caller reports),
/// closed with the close-failure box.
class DevicePortGuard
{
public:
    explicit DevicePortGuard(TDevPrt &device) : m_device(device), m_open(device.OpenDevice(false)) {}
    ~DevicePortGuard()
    {
        if (m_open)
            m_device.CloseDevice(true);
    }
    DevicePortGuard(const DevicePortGuard &) = delete;
    DevicePortGuard &operator=(const DevicePortGuard &) = delete;

    bool isOpen() const { return m_open; }

private:
    TDevPrt &m_device;
    bool m_open;
};
