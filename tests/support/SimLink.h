#pragma once
// A virtual printer on its own thread in this process and a command layer whose port
// reaches it: over TCP on 127.0.0.1, or over the printer's pseudo-terminal standing in
// for the USB printer device. A disconnect fault closes the pseudo-terminal and the
// printer reopens it, often at another path, on its own thread a moment later:
// endCase() waits for that before the next case opens the port.
//
// Declare it after the command layer it serves: it destroys that layer's transport.

#include "SimServer.h"

#include <QString>

#include <atomic>
#include <memory>

class CommandLayer;

class SimLink
{
public:
    SimLink() = default;
    ~SimLink();
    SimLink(const SimLink &) = delete;
    SimLink &operator=(const SimLink &) = delete;

    /// Starts the printer of `config` and points `cmd` at it: "USB" on the printer's
    /// pseudo-terminal when config.pty, else "NET,127.0.0.1,<port>". False (and a test
    /// failure saying why) when the printer or the transport did not come up.
    bool open(const vexel::sim::SimConfig &config, CommandLayer &cmd);
    /// Destroys the transport, stops the printer and forgets the transport's set-up.
    void close();

    vexel::sim::SimServer *operator->() { return m_sim.get(); }
    const vexel::sim::SimServer *operator->() const { return m_sim.get(); }

    /// Ends a case: clears the fault, and when it was a disconnect over the
    /// pseudo-terminal, waits (bounded) until the printer has reopened the line and
    /// points the transport at the path it has now.
    void endCase();

private:
    void followPty();
    bool waitForReopenedPty() const;

    std::unique_ptr<vexel::sim::SimServer> m_sim;
    CommandLayer *m_cmd = nullptr;
    bool m_pty = false;
    // Pseudo-terminals the printer has announced (opened and reopened), counted on its
    // thread, and how many of them the transport has followed.
    std::atomic<int> m_ptyOpenings = 0;
    int m_followed = 0;
};
