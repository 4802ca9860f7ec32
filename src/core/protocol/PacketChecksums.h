#pragma once
// The two checksums of the download packets: the CRC of a generation-1 file packet's
// payload and the byte sum that closes a generation-2 packet and its acknowledgement.

#include <QByteArray>

#include <QtGlobal>

/// The reflected IEEE 802.3 CRC-32 (polynomial 0xEDB88320) with the register starting
/// at 0 instead of all ones; the result is the register's complement, so an empty
/// payload gives 0xFFFFFFFF.
quint32 PacketCrc32(const char *bytes, qsizetype count);
inline quint32 PacketCrc32(const QByteArray &bytes)
{
    return PacketCrc32(bytes.constData(), bytes.size());
}

/// The sum of the bytes modulo 65536.
quint16 ByteSum16(const char *bytes, qsizetype count);
inline quint16 ByteSum16(const QByteArray &bytes)
{
    return ByteSum16(bytes.constData(), bytes.size());
}
