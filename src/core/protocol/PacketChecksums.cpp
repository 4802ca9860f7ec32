/*
 * Computes a table-driven CRC with a zero start register, and a plain byte sum.
 */
#include "protocol/PacketChecksums.h"

#include <array>

namespace
{

constexpr std::array<quint32, 256> makeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 entry = i;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1u) ? (entry >> 1) ^ 0xEDB88320u : entry >> 1;
        table[i] = entry;
    }
    return table;
}

// Built at compile time as a constexpr.
constexpr std::array<quint32, 256> CrcTable = makeCrcTable();

} // namespace

quint32 PacketCrc32(const char *bytes, qsizetype count)
{
    // The printer's CRC starts its register at 0, not at all ones as the usual CRC-32 does.
    quint32 crc = 0;
    for (qsizetype i = 0; i < count; ++i)
        crc = CrcTable[(crc ^ quint8(bytes[i])) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

quint16 ByteSum16(const char *bytes, qsizetype count)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += quint8(bytes[i]);
    // Keeps only the low 16 bits: 300 bytes of 0xFF sum to 76500, giving 10964.
    return quint16(sum & 0xFFFFu);
}
