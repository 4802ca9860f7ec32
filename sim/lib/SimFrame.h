// One frame as the printer receives it, already split from the byte stream.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

namespace vexel::sim {

// Every frame begins with ESC FS "& V1 ".
inline const QByteArray &framePrefix()
{
    static const QByteArray prefix("\x1b\x1c\x26\x20\x56\x31\x20", 7);
    return prefix;
}

// Key-number frames have a fixed head: prefix, verb, CR LF, zone, key (LE), length.
inline constexpr qsizetype KeyHeadSize = 19;

// Generation-2 download packets are always this long and open with DD CC BB AA.
inline constexpr qsizetype LegacyPacketBytes = 1036;

struct SimFrame {
    // FilePacket: a "do "file"" line followed by its binary head and payload (generation 1);
    // LegacyPacket: a 1036-byte packet without prefix after "do "download"" (generation 2).
    // Label: a raw ZPL label from "^XA" to "^XZ", sent without prefix.
    // OtaPacket: a "do "ota"" line followed by the same binary head and payload (firmware).
    // ScreenInfo: the bare "NAME,SIZE," line after a generation-2 display download.
    // FontLibPacket: a font-library packet without prefix after the transfer's request.
    enum class Kind { Text, GetKey, SetKey, FilePacket, LegacyPacket, Label, OtaPacket, ScreenInfo, FontLibPacket };

    Kind kind = Kind::Text;
    QByteArray raw; // the frame exactly as received

    // Text frames: the verb and its operands, quotes removed.
    QByteArray verb;
    QByteArrayList operands;
    QList<bool> quoted;     // per operand: was it written inside double quotes
    bool commaList = false; // operands were separated by commas ("do a,b,c,")

    // Key-number frames.
    quint8 zone = 0;
    quint16 key = 0;
    quint8 length = 0;
    QByteArray value; // setkey; file packets: the bytes after the frame line

    bool isQuoted(qsizetype i) const { return i < quoted.size() && quoted.at(i); }
};

} // namespace vexel::sim
