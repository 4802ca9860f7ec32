#pragma once
// The bytes of a firmware update: the "ota" packet of the packet stream and of the
// OTA download, the start of the raw stream, the end marker, and the judgement of
// what the printer answers about packet sizes and the start. Integers little-endian.

#include <QByteArray>
#include <QString>

#include <optional>

/// Payload bytes of a stream packet unless a generation-1 printer reports its own.
inline constexpr qint32 StreamPacketDefault = 8192;
/// The OTA packet size when the printer gives nothing usable.
inline constexpr qint32 OtaPacketDefault = 1024;
/// Beyond this a reported packet size is a garbled reply, not a printer's buffer.
inline constexpr qint32 FirmwarePacketLimit = 64 * 1024;
/// Bytes of the "ota" frame head before offset, length and checksum.
inline constexpr int OtaHeadSize = 17;
/// Bytes of the whole packet head before the payload.
inline constexpr int OtaPacketHeadSize = OtaHeadSize + 12;

/// Written after the last image byte of both stream ways.
inline const QByteArray EndMarker = QByteArrayLiteral("^END");

/// The 17-byte head: the frame prefix, do "ota", CR LF. Alone it is the OTA update request.
QByteArray OtaHead();
/// The packet carrying `length` bytes of `data` from `offset`.
QByteArray OtaPacket(const QByteArray &data, qint32 offset, qint32 length);

/// The generation-2 stream start: do "update_firmware", CR LF, the name (low 8 bits
/// of each character), ",", the decimal size, ",".
QByteArray StreamStartFrame(const QString &storeName, qint32 size);
/// What the start's answer means: empty when the reply word is "OK", else the
/// suffix after the refusal text: "(ERRNO:01)" nothing came, "(ERRNO:03)" one byte,
/// "(ERRNO:02)(count)" anything else.
QString StreamStartFault(const QByteArray &reply);

/// The stream packet size from "pack_length": exactly 4 bytes set it, any other
/// count keeps 8192; nothing for 0 or a size past FirmwarePacketLimit.
std::optional<qint32> StreamPacketSize(const QByteArray &reply);
/// The OTA packet size from "pack_length": rounded down to a multiple of 1024, 1024
/// when nothing came or the rounding leaves 0; nothing for a size past the limit.
std::optional<qint32> OtaPacketSize(const QByteArray &reply);

/// Fills "{0}".."{5}" of `pattern` with the total and the sent count, each split into
/// MiB, remaining KiB and remaining bytes.
QString FormatByteProgress(const QString &pattern, qint64 sent, qint64 total);
