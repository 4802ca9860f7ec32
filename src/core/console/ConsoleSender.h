#pragma once
// The console's printer exchanges: send once (and read), one tick of a cycle run,
// read without sending. The page and the CLI run the same steps; the page runs them
// on the printer thread.

#include "protocol/CommandLayer.h"

#include <QByteArray>

struct ConsoleSend {
    QByteArray bytes;
    bool sendAndRead = false;
    int readLength = 256;
};

struct ConsoleReply {
    bool portOpened = false;
    bool written = false;
    QByteArray received; // empty when nothing came
};

class ConsoleSender
{
public:
    explicit ConsoleSender(CommandLayer &cmd) : m_cmd(cmd) {}

    /// Opens the port, writes, reads the reply when asked, closes the port.
    ConsoleReply SendOnce(const ConsoleSend &send);

    /// The cycle run keeps the port open from its start to its stop.
    bool StartCycle();
    /// One tick: write; after a failed write optionally reopen the port quietly (a
    /// tick whose reopen fails ends there and is not counted); count; read when asked.
    ConsoleReply CycleTick(const ConsoleSend &send, bool reconnectAfterFailure);
    void StopCycle();
    int cycleCount() const { return m_count; }

    /// Opens the port, gathers up to `length` bytes (2 tries, 100 ms apart), closes it.
    ConsoleReply ReadOnly(int length);

private:
    QByteArray readReply(int length);

    CommandLayer &m_cmd;
    int m_count = 0;
};
