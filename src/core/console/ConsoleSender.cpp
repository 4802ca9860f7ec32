/*
 * Performs the console's printer exchanges through the command layer. SendOnce and ReadOnly open
 * and close the port around one exchange with a PortGuard. A cycle needs StartCycle, then
 * CycleTick repeatedly, then StopCycle, with the port held open between them; m_count counts every
 * tick except one whose reopen fails.
 */
#include "console/ConsoleSender.h"

#include "protocol/PortGuard.h"

QByteArray ConsoleSender::readReply(int length)
{
    m_cmd.ReadPause(QStringLiteral("DL"));
    // At least one byte is asked for, so a length of 0 or less still reads; the buffer is then cut
    // to the count actually read.
    QByteArray reply(qMax(length, 1), '\0');
    int count = 0;
    m_cmd.Read(reply.data(), int(reply.size()), count);
    reply.resize(qMax(count, 0));
    return reply;
}

ConsoleReply ConsoleSender::SendOnce(const ConsoleSend &send)
{
    ConsoleReply result;
    PortGuard port(m_cmd);
    result.portOpened = port.isOpen();
    if (!result.portOpened)
        return result;
    result.written = m_cmd.Write(send.bytes) == TransportOk;
    if (send.sendAndRead)
        result.received = readReply(send.readLength);
    return result;
}

bool ConsoleSender::StartCycle()
{
    m_count = 0;
    return m_cmd.EnsurePortOpen();
}

ConsoleReply ConsoleSender::CycleTick(const ConsoleSend &send, bool reconnectAfterFailure)
{
    ConsoleReply result;
    // StartCycle opened the port, so a tick reports it open unless the reopen below fails.
    result.portOpened = true;
    result.written = m_cmd.Write(send.bytes) == TransportOk;
    if (!result.written && reconnectAfterFailure) {
        m_cmd.ClosePortQuiet();
        result.portOpened = m_cmd.EnsurePortOpenQuiet(false);
        if (!result.portOpened)
            return result;
    }
    ++m_count;
    if (send.sendAndRead)
        result.received = readReply(send.readLength);
    return result;
}

void ConsoleSender::StopCycle()
{
    m_cmd.ClosePortChecked();
}

ConsoleReply ConsoleSender::ReadOnly(int length)
{
    ConsoleReply result;
    PortGuard port(m_cmd);
    result.portOpened = port.isOpen();
    if (!result.portOpened)
        return result;
    QByteArray reply(qMax(length, 1), '\0');
    int got = 0;
    m_cmd.TimedRead(reply.data(), int(reply.size()), got, 2, 100);
    reply.resize(qMax(got, 0));
    result.received = reply;
    return result;
}
