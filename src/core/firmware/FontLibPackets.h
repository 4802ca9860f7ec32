#pragma once
// The font library's packets and their acknowledgements. A packet is the marker
// DD CC BB AA, its index, its payload length and a fixed payload area (the rest filled
// with FF bytes), closed by the byte sum of everything before it. The printer answers
// every packet with 12 bytes: the packet's first 8 bytes, two zero bytes when it took
// the packet, and the byte sum of those 10 bytes.

#include <QByteArray>

#include <optional>

/// Payload bytes of the program's own way: every packet carries this area.
inline constexpr int FontLibArea = 4096;
/// Bytes before and after the payload area: marker, index, length / byte sum.
inline constexpr int FontLibHeadSize = 10;
inline constexpr int FontLibTailSize = 2;
inline constexpr int FontLibAckSize = 12;
/// The largest payload area a printer may ask for; a bigger one is taken for garbage.
inline constexpr int FontLibMaxArea = 32768;

/// The packet of index `index` carrying `payload` (at most `area` bytes) in an area of `area` bytes.
QByteArray FontLibPacket(quint32 index, const QByteArray &payload, int area = FontLibArea);

/// Packets for a file: one more than the whole areas it fills, so the last one always
/// carries fewer than `area` bytes (an empty one after a file of whole areas).
qint64 FontLibPacketCount(qint64 fileSize, int area = FontLibArea);

enum class FontLibAck {
    Taken,
    /// Fewer than 12 bytes and no sign of an answer in bytes 10 and 11: still coming (or lost).
    Incomplete,
    /// The printer answered for another packet or said it did not take this one.
    Refused,
    /// 12 bytes whose byte sum does not match.
    BadChecksum,
};

/// Judges the bytes gathered for `packet`'s acknowledgement.
FontLibAck JudgeFontLibAck(const QByteArray &packet, const QByteArray &ack);

/// A payload area the printer asked for, or nothing when it is 0 or absurd.
std::optional<int> CheckedFontLibArea(qint64 area);
