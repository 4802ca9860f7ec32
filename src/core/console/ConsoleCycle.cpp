#include "console/ConsoleCycle.h"

#include <QThread>

#include <chrono>

namespace
{
// How often a waiting run looks whether its thread is being shut down.
constexpr std::chrono::milliseconds ShutdownPoll{50};
} // namespace

bool ConsoleCycle::Run(ConsoleSender &sender, const ConsoleSend &send, const TickReport &report)
{
    if (!sender.StartCycle())
        return false;
    while (waitForRequest() == Next::Tick) {
        const ConsoleReply reply = sender.CycleTick(send, m_reconnect);
        if (report)
            report(reply, sender.cycleCount());
    }
    sender.StopCycle();
    return true;
}

ConsoleCycle::Next ConsoleCycle::waitForRequest()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_stopAsked || QThread::currentThread()->isInterruptionRequested())
            return Next::Stop;
        if (m_tickAsked) {
            m_tickAsked = false;
            return Next::Tick;
        }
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

void ConsoleCycle::RequestStop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopAsked = true;
    }
    m_wake.notify_all();
}
