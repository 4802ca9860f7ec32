#pragma once
// A scripted in-process link for unit tests: records every frame written and plays
// back queued reply chunks, one chunk per read. Registered as the backend of port
// settings beginning with "SCRIPT".

#include "link/Transport.h"
#include "link/TransportBackend.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <deque>
#include <memory>

struct ScriptedLinkState {
    QList<QByteArray> written;
    std::deque<QByteArray> replies; // one chunk per read; an empty chunk reads as a time-out
    std::deque<QByteArray> answers; // each becomes readable when the next frame is written
    QList<int> readCapacities;      // the capacity asked by every read
    QList<int> firstByteWaits;      // per read: its own first-byte wait, -1 for the transport's
    int openResult = TransportOk;
    int writeResult = TransportOk;
    int opens = 0;
    int closes = 0;
};

class ScriptedLink
{
public:
    ScriptedLink();
    ~ScriptedLink();
    ScriptedLinkState &state() { return *m_state; }
    /// Also answers settings beginning with `prefix` ("NET"), until the link is destroyed.
    void serve(const QString &prefix);
    /// A chunk readable at once (already on the line).
    void reply(const QByteArray &chunk) { m_state->replies.push_back(chunk); }
    /// A chunk the printer sends only once the next frame has been written.
    void answer(const QByteArray &chunk) { m_state->answers.push_back(chunk); }
    QByteArray lastWritten() const { return m_state->written.isEmpty() ? QByteArray() : m_state->written.last(); }

private:
    std::shared_ptr<ScriptedLinkState> m_state;
    QList<QPair<QString, TransportBackendFactory>> m_replaced;
};
