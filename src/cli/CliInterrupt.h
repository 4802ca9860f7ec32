#pragma once
// Ctrl-C during a long transfer asks it to stop at its next packet instead of killing
// the program with the port half-way through a packet.

#include <csignal>

class InterruptCancels
{
public:
    InterruptCancels();
    ~InterruptCancels();
    InterruptCancels(const InterruptCancels &) = delete;
    InterruptCancels &operator=(const InterruptCancels &) = delete;

    /// True once Ctrl-C came while this object lived.
    static bool Interrupted();

private:
    struct sigaction m_previous {
    };
};
