#pragma once
// Bytes for a transfer test: no long run of one value, every byte value present, so a
// lost, repeated or misplaced packet changes what the printer keeps.

#include <QByteArray>

/// `size` bytes of (i * step) ^ (i >> shift); tests pick their own step so that two
/// files of one test differ.
inline QByteArray TestPattern(int size, int step = 7, int shift = 8)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * step) ^ (i >> shift));
    return data;
}
