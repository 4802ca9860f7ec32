#pragma once
// The debug log as one sink of the program's logging categories: while a sink is
// installed, every message of a "vexel." category (the wire trace among them) also
// becomes a debug-log line, which the log writes only in debug mode. Every message
// still goes on to the handler that was installed before.

class TDebugLog;

class DebugLogSink
{
public:
    explicit DebugLogSink(TDebugLog *log);
    ~DebugLogSink();
    DebugLogSink(const DebugLogSink &) = delete;
    DebugLogSink &operator=(const DebugLogSink &) = delete;
};
