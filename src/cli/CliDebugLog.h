#pragma once
// The command line's debug log: the same daily file as the window's, written while both
// debug markers exist (nobody is asked "Enter DMode?" on a command line). Every message
// of the program's logging categories, the wire trace among them, becomes a line, with
// the secrets seen on the port starred.

#include "base/DebugLog.h"
#include "base/DebugLogSink.h"

/// The folder the command line's debug log writes to; empty outside debug mode.
QString CliDebugLogFolder();

class CliDebugLog
{
public:
    CliDebugLog();

private:
    TDebugLog m_log;
    DebugLogSink m_sink;
};
