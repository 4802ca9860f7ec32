#pragma once
// The developer test window's log: any code may add a line; it reaches the window's
// list only in debug mode and only while the window exists (it registers itself as
// the sink). Lines carry the time like the debug log: "yyyy-MM-dd hh:mm:ss.zzz:" text.

#include <QString>

#include <functional>

/// Receives finished lines; may be called from any thread.
using TestLogSink = std::function<void(const QString &line)>;

/// Whether debug mode is on right now; the start-up context installs it (off without one).
void SetTestLogDebugMode(std::function<bool()> isOn);
/// The test window registers on creation and unregisters (empty sink) when it goes.
void SetTestLogSink(TestLogSink sink);
/// Adds one line when debug mode is on and a window listens.
void WriteTestLogLine(const QString &text);
