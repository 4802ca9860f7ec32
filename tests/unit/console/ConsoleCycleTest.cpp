// The console's cycle run on its own thread, against a scripted link.
#include "console/ConsoleCycle.h"
#include "../protocol/CommandLayerFixture.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{

/// Runs a cycle on a thread of its own, as the printer thread does, and collects the
/// counts its ticks report.
class CycleThread
{
public:
    CycleThread(ConsoleCycle &cycle, ConsoleSender &sender, const ConsoleSend &send,
                std::atomic<bool> &cancel)
        : m_thread([this, &cycle, &sender, send, &cancel] {
              const bool ran = cycle.Run(
                  sender, send,
                  [this](const ConsoleReply &, int count) {
                      std::lock_guard lock(m_mutex);
                      m_counts.append(count);
                      m_changed.notify_all();
                  },
                  [&cancel] { return cancel.load(); });
              std::lock_guard lock(m_mutex);
              m_ran = ran;
          })
    {
    }
    ~CycleThread() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    /// Waits (bounded) until `n` ticks were reported.
    bool waitForTicks(int n)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_counts.size() >= n; });
    }
    QList<int> counts()
    {
        std::lock_guard lock(m_mutex);
        return m_counts;
    }
    bool ran()
    {
        std::lock_guard lock(m_mutex);
        return m_ran;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<int> m_counts;
    bool m_ran = false;
    std::thread m_thread;
};

} // namespace

TEST_F(CommandLayerTest, ACycleRunSendsOncePerAskedTickUntilStoppedAndClosesThePort)
{
    ConsoleSender sender(cmd);
    const ConsoleSend send{QByteArray::fromHex("1b40"), false, 1};
    {
        ConsoleCycle cycle;
        std::atomic<bool> cancel{false};
        CycleThread run(cycle, sender, send, cancel);
        for (int tick = 1; tick <= 3; ++tick) {
            cycle.RequestTick();
            ASSERT_TRUE(run.waitForTicks(tick));
        }
        cancel = true;
        run.join();
        EXPECT_TRUE(run.ran());
        EXPECT_EQ(run.counts(), (QList<int>{1, 2, 3}));
    }
    EXPECT_EQ(link.state().written.size(), 3);
    EXPECT_EQ(link.state().opens, 1) << "the port stays open from start to stop";
    EXPECT_EQ(link.state().closes, 1);
    EXPECT_FALSE(cmd.PortIsOpen);

    // A cancel before the run began ends it as soon as the port is open.
    {
        ConsoleCycle cycle;
        std::atomic<bool> cancel{true};
        CycleThread run(cycle, sender, send, cancel);
        run.join();
        EXPECT_TRUE(run.ran());
        EXPECT_TRUE(run.counts().isEmpty());
    }
    EXPECT_EQ(link.state().written.size(), 3);
    EXPECT_FALSE(cmd.PortIsOpen);

    // A port that does not open ends the run at once with its box.
    link.state().openResult = PortOpenFailed;
    {
        ConsoleCycle cycle;
        cycle.RequestTick();
        std::atomic<bool> cancel{false};
        CycleThread run(cycle, sender, send, cancel);
        run.join();
        EXPECT_FALSE(run.ran());
        EXPECT_TRUE(run.counts().isEmpty());
    }
    EXPECT_EQ(messages.boxes, QStringList{QStringLiteral("Error|Open port failed")});
}
