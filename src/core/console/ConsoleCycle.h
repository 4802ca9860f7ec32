#pragma once
// A cycle run of the console on the printer thread. The port stays open from the
// start to the stop; the window's cycle timer asks for each tick, so a slow printer
// never piles ticks up (a tick asked while one runs is one more tick, not many).
// The stop is the job's cancel, looked at between ticks; a cancel before the run
// began ends it right after the port opened. One object per run.

#include "console/ConsoleSender.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class ConsoleCycle
{
public:
    /// What each tick did, with the counter after it; called on the running thread.
    using TickReport = std::function<void(const ConsoleReply &reply, int count)>;

    /// Opens the port (its error box when it fails; then false at once), runs ticks as
    /// they are asked until `cancelled` says stop, then closes the port.
    bool Run(ConsoleSender &sender, const ConsoleSend &send, const TickReport &report,
             const std::function<bool()> &cancelled);

    /// Thread-safe.
    void RequestTick();
    /// Read at every tick: reopen the port quietly after a failed write.
    void SetReconnect(bool on) { m_reconnect = on; }

private:
    enum class Next { Tick, Stop };
    Next waitForRequest(const std::function<bool()> &cancelled);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_tickAsked = false;
    std::atomic<bool> m_reconnect{false};
};
