#pragma once
// Opens the command layer's port for one action and closes it when the action
// ends, on every path out of it.

#include "protocol/CommandLayer.h"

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
