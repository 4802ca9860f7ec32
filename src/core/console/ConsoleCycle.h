#pragma once
// A cycle run of the console on the printer thread. The port stays open from the
// start to the stop; the window's cycle timer asks for each tick, so a slow printer
// never piles ticks up (a tick asked while one runs is one more tick, not many).
// The stop may come from any thread and ends the run between ticks; a stop asked
// before the run began ends it right after the port opened. One object per run.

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
    /// they are asked until the stop, then closes the port. The run also ends when its
    /// thread is asked to stop (the program closing).
    bool Run(ConsoleSender &sender, const ConsoleSend &send, const TickReport &report);

    /// Thread-safe requests.
    void RequestTick();
    void RequestStop();
    /// Read at every tick: reopen the port quietly after a failed write.
    void SetReconnect(bool on) { m_reconnect = on; }

private:
    enum class Next { Tick, Stop };
    Next waitForRequest();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_tickAsked = false;
    bool m_stopAsked = false;
    std::atomic<bool> m_reconnect{false};
};
