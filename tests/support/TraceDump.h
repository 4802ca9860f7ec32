#pragma once
// Reads the wire trace back: the bytes of its hex columns, in order, so that a value
// split over two dump lines is still found.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

inline QByteArray DumpedBytes(const QString &trace)
{
    static const QRegularExpression line(QStringLiteral("^[0-9a-f]{6} ((?: [0-9A-F]{2})+)"),
                                         QRegularExpression::MultilineOption);
    QByteArray bytes;
    for (auto m = line.globalMatch(trace); m.hasNext();)
        bytes += QByteArray::fromHex(m.next().captured(1).toLatin1());
    return bytes;
}
