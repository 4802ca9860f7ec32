#pragma once
// Reading away what a printer still has to say before a new request. A printer that
// never stops talking (a stuck or chattering peer) must not keep the loop going: the
// drain ends after a megabyte or after `idleLimitMs`, whichever comes first.

#include <QElapsedTimer>

constexpr int DrainLimitBytes = 1 << 20;

/// Calls `readByte` (true while a byte arrived) until the line is quiet. True when it
/// went quiet; false when the line was still talking at the limit.
template <typename ReadByte>
bool DrainLine(int idleLimitMs, ReadByte readByte)
{
    QElapsedTimer clock;
    clock.start();
    for (int drained = 0; drained < DrainLimitBytes && clock.elapsed() < idleLimitMs; ++drained) {
        if (!readByte())
            return true;
    }
    return false;
}
