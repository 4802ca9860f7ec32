// The key numbers this printer answers in key-number frames, with the kind of
// value each holds and its factory default.
#pragma once

#include <QByteArray>
#include <QList>

namespace vexel::sim {

enum class KeyKind : quint8 { Byte = 1, Word = 2, Dword = 3, Text = 4, Block = 5 };

struct KeyInfo {
    quint16 number;
    KeyKind kind;
    quint8 size;             // bytes of the stored value; texts hold up to this many
    const char *defaultText; // factory value written as a person would type it
};

// nullptr when the printer does not know the number.
const KeyInfo *findKey(quint16 number);
const QList<KeyInfo> &keyTable();

// Size of a getkey reply for this kind of key and the length the frame asked for.
qsizetype keyReplySize(const KeyInfo &info, quint8 askedLength);

// Turns a default text into the stored bytes: numbers little-endian, addresses as
// bytes, texts as they are. "%MODEL%" is replaced by the model name.
QByteArray encodeKeyDefault(const KeyInfo &info, const QByteArray &model);

} // namespace vexel::sim
