#pragma once
// The library's own font-library transfer. It runs on a thread of its own and speaks
// only through the program's registered port functions: it asks the printer for the
// transfer ("OK" and the payload bytes per packet the printer wants), sends the file
// in packets the printer acknowledges one by one, and reports as it goes through the
// program's report callback (channel 1). One run at a time; a stop request is honoured
// before every packet.

#include <cstdint>
#include <string>

namespace cmds
{

/// Starts a run for the file at `path` (UTF-8). The run's identification, or empty with
/// `error` set when nothing started.
std::string StartFontLibRun(const std::string &path, std::string &error);
/// Asks the run `runId` to stop; false when no such run is under way.
bool StopFontLibRun(const std::string &runId);
/// Stops any run and waits for its thread (before the library is unloaded).
void EndFontLibRuns();

// The packet rules, shared with nothing in the program on purpose: the library checks
// the printer on its own.
inline constexpr int FontLibAckBytes = 12;
inline constexpr int FontLibMaxArea = 32768;
std::string FontLibPacket(uint32_t index, const std::string &payload, int area);
/// 0 taken, 1 incomplete, 2 refused, 3 bad checksum.
int JudgeFontLibAck(const std::string &packet, const std::string &ack);

} // namespace cmds
