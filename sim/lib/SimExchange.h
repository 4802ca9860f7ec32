// Where the bytes of every channel meet the printer, on the server thread:
// feed, record, trace, then reply now, later or not at all.
#pragma once

#include "FrameRecorder.h"
#include "ReplyPacing.h"
#include "SimChannel.h"
#include "SimShared.h"

namespace vexel::sim {

class SimExchange
{
public:
    SimExchange(SimShared &shared, FrameRecorder &recorder, bool trace, const ReplyPacing &pacing = {})
        : m_shared(shared), m_recorder(recorder), m_trace(trace), m_pacing(pacing)
    {
    }

    // A link has just opened (a trickling printer starts talking on it).
    void attach(SimChannel &channel);
    // A network client came or went; the count tells whether the utility closed its port.
    void countLink(int change);
    void serve(SimChannel &channel, const QByteArray &bytes);
    void announce(const QString &line);
    void trace(const QString &line) const;

private:
    void traceOutput(const SimChannel &channel, const SimOutput &out) const;
    /// Restarts the printer or drops the link when the output asks for it.
    void endLink(SimChannel &channel, const SimOutput &out);

    SimShared &m_shared;
    FrameRecorder &m_recorder;
    bool m_trace;
    ReplyPacing m_pacing;
};

} // namespace vexel::sim
