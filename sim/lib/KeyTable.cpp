/*
 * Holds the fixed list of known key numbers with their kind, stored size and factory text, and
 * turns those texts into stored bytes. findKey searches the list, keyReplySize gives a getkey
 * reply's length, and encodeKeyDefault encodes numbers through littleEndian and addresses through
 * addressBytes; PrinterState fills its key store from keyTable through encodeKeyDefault.
 */
#include "KeyTable.h"

#include <QtEndian>

#include <algorithm>

namespace vexel::sim {

namespace {

using K = KeyKind;

// IPv4 blocks are kept last part first ("192.168.1.100" is stored 64 01 A8 C0),
// as most key-number printers keep them; MAC blocks are kept in written order.
const QList<KeyInfo> table = {
    {1, K::Text, 32, "VX24010042"},
    {3, K::Text, 32, "Vexel"},
    {4, K::Text, 32, "%MODEL%"},
    {8, K::Text, 32, "%MODEL%"},
    {100, K::Byte, 1, "0"},
    {101, K::Block, 4, "192.168.1.100"},
    {102, K::Block, 4, "255.255.255.0"},
    {103, K::Block, 4, "192.168.1.1"},
    {104, K::Text, 32, "%MODEL%-BT"},
    {105, K::Text, 32, "0000"},
    {106, K::Byte, 1, "1"},
    {107, K::Block, 6, "02:56:58:00:42:01"},
    {108, K::Dword, 4, "115200"},
    {109, K::Byte, 1, "0"},
    {110, K::Byte, 1, "1"},
    {111, K::Byte, 1, "8"},
    {112, K::Byte, 1, "0"},
    {113, K::Block, 6, "02:56:58:00:42:02"},
    {120, K::Byte, 1, "0"},
    {121, K::Byte, 1, "1"},
    {122, K::Text, 32, "%MODEL%-AP"},
    {123, K::Text, 32, "12345678"},
    {124, K::Text, 32, "workshop"},
    {125, K::Text, 32, "vexel-wifi"},
    {128, K::Block, 4, "192.168.4.1"},
    {129, K::Block, 4, "192.168.1.101"},
    {130, K::Byte, 1, "1"},
    {131, K::Byte, 1, "1"},
    {132, K::Byte, 1, "0"},
    {133, K::Block, 4, "192.168.1.1"},
    {134, K::Block, 4, "255.255.255.0"},
    {138, K::Byte, 1, "1"},
    {147, K::Block, 6, "02:56:58:00:42:03"},
    {154, K::Block, 4, "192.168.4.1"},
    {155, K::Block, 4, "255.255.255.0"},
    {202, K::Word, 2, "4"},
    {203, K::Byte, 1, "8"},
    {204, K::Word, 2, "832"},
    {206, K::Byte, 1, "0"},
    {208, K::Word, 2, "0"},
    {209, K::Byte, 1, "0"},
    {210, K::Word, 2, "2000"},
    {213, K::Byte, 1, "0"},
    {236, K::Byte, 1, "1"},
    {241, K::Byte, 1, "0"},
    {242, K::Byte, 1, "0"},
    {253, K::Word, 2, "203"},
    {256, K::Byte, 1, "2"}, // print mode: tear off
    {258, K::Text, 32, "Vexel Thermal"},
    {262, K::Byte, 1, "0"},
    {312, K::Byte, 1, "0"},
    {313, K::Byte, 1, "1"},
    {315, K::Word, 2, "0"},
    {316, K::Word, 2, "0"},
    {317, K::Text, 32, "~"},
    {318, K::Text, 32, "^"},
    {319, K::Text, 32, ","},
    {322, K::Word, 2, "1"},
    {325, K::Byte, 1, "0"},
    {403, K::Byte, 1, "1"},
    {404, K::Byte, 1, "2"},
    {410, K::Byte, 1, "0"},
    {434, K::Byte, 1, "0"},
    {436, K::Byte, 1, "0"},
    {444, K::Byte, 1, "0"},
    {461, K::Byte, 1, "1"},
    {462, K::Byte, 1, "2"},
    {463, K::Byte, 1, "13"},
    {464, K::Byte, 1, "94"},
    {467, K::Byte, 1, "0"},
    {474, K::Dword, 4, "3"}, // bit 0 Ethernet on, bit 1 serial on
};

// Writes all four bytes and keeps the lowest size of them, so a value too big for the size loses
// its high bytes; 832 as a Word becomes 40 03.
QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.left(size);
}

// Size 4 takes decimal parts split on '.', other sizes hex parts split on ':'; a part that does
// not parse becomes 0, and one above 255 keeps only its low byte.
QByteArray addressBytes(const QByteArray &text, int size)
{
    const QByteArrayList parts = text.split(size == 4 ? '.' : ':');
    QByteArray bytes;
    for (const QByteArray &part : parts)
        bytes.append(char(part.toUInt(nullptr, size == 4 ? 10 : 16)));
    if (size == 4)
        std::reverse(bytes.begin(), bytes.end());
    // Pads with zero bytes or cuts to size after the reversal, so "1.2" becomes 02 01 00 00.
    return bytes.leftJustified(size, '\0', true);
}

} // namespace

const QList<KeyInfo> &keyTable()
{
    return table;
}

const KeyInfo *findKey(quint16 number)
{
    // Linear search; the pointer is into the static table and stays valid for the whole run.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [number](const KeyInfo &info) { return info.number == number; });
    return it == table.end() ? nullptr : &*it;
}

qsizetype keyReplySize(const KeyInfo &info, quint8 askedLength)
{
    switch (info.kind) {
    case KeyKind::Byte:
    case KeyKind::Word:
    case KeyKind::Dword:
        // Numbers answer with their full stored size whatever length was asked; texts and blocks
        // answer with exactly the asked length.
        return info.size;
    case KeyKind::Text:
    case KeyKind::Block:
        return askedLength;
    }
    // Reached only for a kind value outside the enum.
    return 0;
}

QByteArray encodeKeyDefault(const KeyInfo &info, const QByteArray &model)
{
    QByteArray text(info.defaultText);
    switch (info.kind) {
    case KeyKind::Byte:
    case KeyKind::Word:
    case KeyKind::Dword:
        // A default that is not a number encodes as zeros.
        return littleEndian(text.toUInt(), info.size);
    case KeyKind::Text:
        // The cut comes after the replacement, so a long model name can lose the end of
        // "%MODEL%-BT"; a shorter text is not padded.
        return text.replace("%MODEL%", model).left(info.size);
    case KeyKind::Block:
        return addressBytes(text, info.size);
    }
    return {};
}

} // namespace vexel::sim
