#pragma once
// The judgement of a packet's acknowledgement, shared by every download that sends
// packets with the frame head (stored files, firmware streams): 8 bytes opening with
// the frame's first three bytes, the last one 0 when the printer took the packet.

#include <QByteArray>

class CommandLayer;

inline constexpr int FileAckSize = 8;

enum class AckVerdict {
    Taken,
    Short,      ///< fewer bytes than an acknowledgement has
    Refused,    ///< the printer said no, or the bytes are not this packet's answer
    BadChecksum ///< a generation-2 acknowledgement whose own byte sum is wrong
};

/// Judges whatever arrived, whatever the read reported: stale bytes from an earlier
/// exchange must never pass for a taken packet.
AckVerdict JudgeFileAck(const QByteArray &ack);

/// How long a stored file's or a firmware stream's packet waits for its acknowledgement.
inline constexpr int PacketAckTries = 5;
inline constexpr int PacketAckIntervalMs = 150;

/// What arrived of a packet's acknowledgement: up to `size` bytes, read up to `tries`
/// times `intervalMs` apart; shorter (or empty) when the printer fell silent.
QByteArray ReadPacketAck(CommandLayer &cmd, int size, int tries = PacketAckTries,
                         int intervalMs = PacketAckIntervalMs);
