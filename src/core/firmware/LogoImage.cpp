/*
 * Converts a PNG or QImage into the display's boot-logo bytes and checks a logo's size against the
 * display.
 */
#include "firmware/LogoImage.h"

#include <QtEndian>

namespace
{

constexpr int BitsPerPixel = 16;
constexpr int AlphaFlagAt = 24;

void putLe16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

std::optional<PngHeader> PngHeaderOf(const QByteArray &png)
{
    // The chunk name, then width and height (big-endian), bit depth and colour type.
    const QByteArray head = png.left(32);
    const qsizetype at = head.indexOf("IHDR");
    // In a normal PNG the 8-byte signature and 4-byte length put "IHDR" at 12, so the colour type
    // at 25 lies within the 32 bytes. The check needs the name plus 10 bytes after it.
    if (at < 0 || at + 14 > head.size())
        return std::nullopt;
    PngHeader header;
    header.width = int(qFromBigEndian<quint32>(head.constData() + at + 4));
    header.height = int(qFromBigEndian<quint32>(head.constData() + at + 8));
    header.colourType = quint8(head.at(at + 13));
    return header;
}

quint16 Rgb565(QRgb pixel)
{
    // Each channel keeps its top bits: (255, 128, 64) gives 31, 32 and 8, packed as 0xFC08.
    return quint16(((qRed(pixel) >> 3) << 11) | ((qGreen(pixel) >> 2) << 5) | (qBlue(pixel) >> 3));
}

QByteArray LogoImage(const QImage &image, bool alpha)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // A 100 × 50 logo takes 32 + 10000 bytes. The zero fill leaves any unused head bytes at 0.
    QByteArray bytes(LogoHeadSize + qsizetype(width) * height * 2, '\0');
    putLe16(bytes, 0, quint16(width));
    putLe16(bytes, 2, quint16(height));
    putLe16(bytes, 4, quint16(width * 2));
    bytes[6] = char(BitsPerPixel);
    bytes[AlphaFlagAt] = char(alpha ? 1 : 0);
    int at = LogoHeadSize;
    // x is the outer loop, so the bytes run column by column.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y, at += 2)
            putLe16(bytes, at, Rgb565(rgb.pixel(x, y)));
    }
    return bytes;
}

std::optional<QByteArray> LogoImageFromPng(const QByteArray &png)
{
    const std::optional<PngHeader> header = PngHeaderOf(png);
    QImage image;
    // Both the header and the decoded image must be readable, because the header supplies the
    // alpha flag.
    if (!header || !image.loadFromData(png, "PNG"))
        return std::nullopt;
    return LogoImage(image, header->hasAlpha());
}

QString LogoSizeFault(int width, int height)
{
    if (width > LogoMaxWidth)
        return QStringLiteral("_E_PTW");
    if (height > LogoMaxHeight)
        return QStringLiteral("_E_PTH");
    return QString();
}
