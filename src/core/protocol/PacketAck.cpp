#include "protocol/PacketAck.h"

AckVerdict JudgeFileAck(const QByteArray &ack)
{
    if (ack.size() < FileAckSize)
        return AckVerdict::Short;
    if (!ack.startsWith(QByteArrayLiteral("\x1B\x1C\x26")) || ack.at(7) != 0)
        return AckVerdict::Refused;
    return AckVerdict::Taken;
}
