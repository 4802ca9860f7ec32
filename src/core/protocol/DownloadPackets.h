#pragma once
// The bytes of a download: the announcement per generation, the packets of both wire
// formats and the judgement of their acknowledgements. Multi-byte integers are
// little-endian throughout.
//
// Generation 1 (key-number printers) sends FilePacket: the "do file" frame head, the
// payload's offset, length and PacketCrc32, then the payload. Generation 2 (text-frame
// printers) sends LegacyPacket: a fixed 1036 bytes with a marker, the packet index, the
// length, a payload zero-filled to 1024 bytes and a ByteSum16.

#include "protocol/DownloadJob.h"
#include "protocol/PacketAck.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>

/// Bytes of the FilePacket head before the payload.
inline constexpr int FilePacketHeadSize = 30;
/// Every LegacyPacket is this long, whatever its payload.
inline constexpr int LegacyPacketSize = DefaultPacketSize + 12;
inline constexpr int LegacyAckSize = 12;
/// The largest packet size a printer may report: beyond it the size is a garbled reply.
inline constexpr qint32 MaxPacketSize = 64 * 1024;

/// The longest file a download can carry: its size and offsets travel in 32 bits.
inline constexpr qint64 MaxDownloadSize = std::numeric_limits<qint32>::max();

/// Packets needed for `size` bytes: one more for a remainder; 0 for an empty file.
qint32 PacketCountFor(qint32 size, qint32 packetSize);
/// Payload bytes of the packet at `offset`: PacketSize, less for the last packet.
qint32 PayloadLength(qint32 size, qint32 offset, qint32 packetSize);

/// The generation-1 packet carrying `data` from `offset`.
QByteArray FilePacket(const QByteArray &data, qint32 offset, qint32 packetSize);
/// The generation-2 packet carrying `data` from `offset` with index `index`.
QByteArray LegacyPacket(const QByteArray &data, qint32 offset, qint32 index);

AckVerdict JudgeLegacyAck(const QByteArray &packet, const QByteArray &ack);

/// The packet size a generation-1 printer reports for "pack_length": exactly 4 bytes
/// set it, any other count keeps 1024; nothing when the 4 bytes hold 0 or more than
/// MaxPacketSize (a garbled reply the download must refuse).
std::optional<qint32> PacketSizeFromReply(const QByteArray &reply);

/// The generation-1 "file_info" value: "len:1500;type:fonts;name:logo.bmp;".
QString FileInfoValue(qint32 size, const QString &kind, const QString &storeName);
/// The announcement frame of a download. Generation 1 sets "file_info" (lower-cased,
/// as every setval value); generation 2 does "download" with the quoted kind and the
/// name, unchanged in case.
QByteArray AnnouncementFrame(int generation, qint32 size, const QString &kind, const QString &storeName);
