/*
 * Backs the SCRIPT port setting, and any prefix given to serve, with an in-process transport that
 * shares one ScriptedLinkState with its ScriptedLink. A write is recorded and moves the next
 * queued answer into the replies. A read hands out at most its capacity from the front reply, and
 * an empty or missing reply reads as a time-out. The destructor re-registers the factory each
 * prefix had before, or unregisters the prefix.
 */
#include "ScriptedLink.h"

#include <cstring>

namespace {

class ScriptedBackend : public TransportBackend
{
public:
    // Holding the state by shared_ptr keeps it alive for a backend even after its ScriptedLink is
    // gone.
    explicit ScriptedBackend(std::shared_ptr<ScriptedLinkState> state) : m_state(std::move(state)) {}
    int open() override
    {
        ++m_state->opens;
        return m_state->openResult;
    }
    void close() override { ++m_state->closes; }
    int write(const char *bytes, int count) override
    {
        m_state->written.append(QByteArray(bytes, count));
        // At most one answer moves per write, so each queued answer waits for its own frame.
        if (!m_state->answers.empty()) {
            m_state->replies.push_back(m_state->answers.front());
            m_state->answers.pop_front();
        }
        return m_state->writeResult;
    }
    int readWithin(char *buffer, int capacity, int *count, int firstByteMs) override
    {
        m_state->firstByteWaits.append(firstByteMs);
        return readChunk(buffer, capacity, count);
    }
    int read(char *buffer, int capacity, int *count) override
    {
        m_state->firstByteWaits.append(-1);
        return readChunk(buffer, capacity, count);
    }

private:
    int readChunk(char *buffer, int capacity, int *count)
    {
        m_state->readCapacities.append(capacity);
        *count = 0;
        // An empty chunk is consumed as one time-out, so it stands for exactly one silent read.
        if (m_state->replies.empty() || m_state->replies.front().isEmpty()) {
            if (!m_state->replies.empty())
                m_state->replies.pop_front();
            return ReadTimedOut;
        }
        QByteArray &chunk = m_state->replies.front();
        // A 10-byte chunk read with capacity 4 gives 4 bytes and leaves 6 at the front for the
        // next read.
        const int n = qMin(capacity, int(chunk.size()));
        std::memcpy(buffer, chunk.constData(), size_t(n));
        chunk.remove(0, n);
        if (chunk.isEmpty())
            m_state->replies.pop_front();
        *count = n;
        return TransportOk;
    }

    std::shared_ptr<ScriptedLinkState> m_state;
};

} // namespace

ScriptedLink::ScriptedLink() : m_state(std::make_shared<ScriptedLinkState>())
{
    serve(QStringLiteral("SCRIPT"));
}

void ScriptedLink::serve(const QString &prefix)
{
    auto state = m_state;
    // Whatever factory RegisterTransportBackend returns is kept with its prefix for the destructor
    // to restore.
    m_replaced.append({prefix, RegisterTransportBackend(prefix, [state](const QString &, const TransportConfig &) {
                           return std::unique_ptr<TransportBackend>(new ScriptedBackend(state));
                       })});
}

ScriptedLink::~ScriptedLink()
{
    for (const auto &[prefix, previous] : m_replaced) {
        // A prefix with no earlier factory is unregistered instead of being left pointing at a
        // destroyed link's backend.
        if (previous)
            RegisterTransportBackend(prefix, previous);
        else
            UnregisterTransportBackend(prefix);
    }
}
