/*
 * Runs a console cycle. Run opens the port through the sender and loops; before each tick,
 * waitForRequest waits until RequestTick sets the shared flag under the mutex or the cancel check
 * says stop. The flag is a single bool, so several requests made during one tick merge into one.
 */
#include "console/ConsoleCycle.h"

#include <chrono>

namespace
{
// How often a waiting run looks whether it was cancelled.
constexpr std::chrono::milliseconds ShutdownPoll{50};
} // namespace

bool ConsoleCycle::Run(ConsoleSender &sender, const ConsoleSend &send, const TickReport &report,
                       const std::function<bool()> &cancelled)
{
    if (!sender.StartCycle())
        return false;
    while (waitForRequest(cancelled) == Next::Tick) {
        const ConsoleReply reply = sender.CycleTick(send, m_reconnect);
        if (report)
            report(reply, sender.cycleCount());
    }
    sender.StopCycle();
    return true;
}

ConsoleCycle::Next ConsoleCycle::waitForRequest(const std::function<bool()> &cancelled)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (cancelled && cancelled())
            return Next::Stop;
        if (m_tickAsked) {
            m_tickAsked = false;
            return Next::Tick;
        }
        // Wakes on a notify or after 50 ms, so a cancel is seen even when no tick is asked.
        m_wake.wait_for(lock, ShutdownPoll);
    }
}

void ConsoleCycle::RequestTick()
{
    {
        std::lock_guard lock(m_mutex);
        m_tickAsked = true;
    }
    m_wake.notify_all();
}
