// Frames for the virtual printer, written out byte by byte so that the tests do
// not share a builder (or its mistakes) with either side.
#pragma once

#include <QByteArray>

#include <ostream>

// Failure messages show bytes as hex rather than as the object's memory.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toHex(' ').constData() << '"';
}

namespace simbytes {

inline QByteArray prefix()
{
    return QByteArray::fromHex("1b1c2620563120");
}

// body without the line end, e.g. R"(getval "dpi")"
inline QByteArray text(const QByteArray &body)
{
    return prefix() + body + "\r\n";
}

inline QByteArray keyHead(const char *verb, quint16 key, quint8 length, quint8 zone)
{
    QByteArray head = prefix() + verb + "\r\n";
    head.append(char(zone));
    head.append(char(key & 0xff));
    head.append(char(key >> 8));
    head.append(char(length));
    return head;
}

inline QByteArray getKey(quint16 key, quint8 length, quint8 zone = 1)
{
    return keyHead("getkey", key, length, zone);
}

inline QByteArray setKey(quint16 key, const QByteArray &value, quint8 zone = 1)
{
    return keyHead("setkey", key, quint8(value.size()), zone) + value;
}

inline QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace simbytes
