// Where the bytes of every channel meet the printer, on the server thread:
// feed, record, trace, then reply now, later or not at all.
#pragma once

#include "FrameRecorder.h"
#include "SimChannel.h"
#include "SimShared.h"

namespace vexel::sim {

class SimExchange
{
public:
    SimExchange(SimShared &shared, FrameRecorder &recorder, bool trace)
        : m_shared(shared), m_recorder(recorder), m_trace(trace)
    {
    }

    void serve(SimChannel &channel, const QByteArray &bytes);
    void announce(const QString &line);
    void trace(const QString &line) const;

private:
    void traceOutput(const SimChannel &channel, const SimOutput &out) const;

    SimShared &m_shared;
    FrameRecorder &m_recorder;
    bool m_trace;
};

} // namespace vexel::sim
