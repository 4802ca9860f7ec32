/*
 * JudgeFileAck checks an acknowledgement's size, opening bytes and status byte. ReadPacketAck
 * collects its bytes with TimedRead.
 */
#include "protocol/PacketAck.h"

#include "protocol/CommandLayer.h"

AckVerdict JudgeFileAck(const QByteArray &ack)
{
    if (ack.size() < FileAckSize)
        return AckVerdict::Short;
    // The size check above guarantees that byte 7, the status, exists.
    if (!ack.startsWith(QByteArrayLiteral("\x1B\x1C\x26")) || ack.at(7) != 0)
        return AckVerdict::Refused;
    return AckVerdict::Taken;
}

QByteArray ReadPacketAck(CommandLayer &cmd, int size, int tries, int intervalMs)
{
    QByteArray ack(size, '\0');
    int got = 0;
    cmd.TimedRead(ack.data(), size, got, tries, intervalMs);
    // Trimmed to what arrived, so unfilled zero bytes are never judged.
    ack.truncate(qBound(0, got, size));
    return ack;
}
