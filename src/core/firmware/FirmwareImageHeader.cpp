/*
 * Reads and writes the 76-byte "VXFW" header in front of firmware images and checks a file against
 * the connected model. ReadImageHeader only parses the header; nothing here compares bodyLength or
 * bodyCrc against the body. MakeFirmwareImage writes the same layout. InspectFirmwareImage reads
 * just the header bytes of a file.
 */
#include "firmware/FirmwareImageHeader.h"

#include "protocol/PacketChecksums.h"

#include <QFile>
#include <QtEndian>

namespace
{

const QByteArray Magic = QByteArrayLiteral("VXFW");
constexpr int ModelAt = 4, ModelSize = 24, VersionAt = 28, VersionSize = 16, LengthAt = 44, CrcAt = 48;

// A field ends at its first zero byte, or at its full size when there is none. A 24-character
// model name without padding therefore reads whole.
QString paddedText(const QByteArray &image, int at, int size)
{
    const QByteArray field = image.mid(at, size);
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

void putText(QByteArray &header, int at, int size, const QString &text)
{
    // Text longer than the field is cut to the field's size; shorter text leaves the zero padding
    // in place.
    const QByteArray bytes = text.toLatin1().left(size);
    header.replace(at, bytes.size(), bytes);
}

} // namespace

std::optional<FirmwareImageHeader> ReadImageHeader(const QByteArray &image)
{
    // An image shorter than 76 bytes gives nothing, even when it starts with the magic.
    if (image.size() < ImageHeaderSize || !image.startsWith(Magic))
        return std::nullopt;
    FirmwareImageHeader header;
    header.model = paddedText(image, ModelAt, ModelSize);
    header.version = paddedText(image, VersionAt, VersionSize);
    header.bodyLength = qFromLittleEndian<quint32>(image.constData() + LengthAt);
    header.bodyCrc = qFromLittleEndian<quint32>(image.constData() + CrcAt);
    return header;
}

QByteArray MakeFirmwareImage(const QString &model, const QString &version, const QByteArray &body)
{
    QByteArray header(ImageHeaderSize, '\0');
    header.replace(0, Magic.size(), Magic);
    putText(header, ModelAt, ModelSize, model);
    putText(header, VersionAt, VersionSize, version);
    qToLittleEndian(quint32(body.size()), header.data() + LengthAt);
    // The CRC covers the body only, never the header.
    qToLittleEndian(StandardCrc32(body), header.data() + CrcAt);
    return header + body;
}

ImageInspection InspectFirmwareImage(const QString &path, const QString &connectedModel)
{
    ImageInspection seen;
    QFile file(path);
    // An unopenable file leaves readable false, size 0, no header and fitsModel true.
    if (!file.open(QIODevice::ReadOnly))
        return seen;
    seen.readable = true;
    seen.size = file.size();
    seen.header = ReadImageHeader(file.read(ImageHeaderSize));
    // Without a header or a known connected model, fitsModel stays true. Only a header that names
    // another model counts against the file.
    if (seen.header && !connectedModel.isEmpty())
        seen.fitsModel = seen.header->model.compare(connectedModel, Qt::CaseInsensitive) == 0;
    return seen;
}
