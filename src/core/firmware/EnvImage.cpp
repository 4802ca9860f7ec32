/*
 * Turns "env.txt" and the entered text into the printer's boot-environment block and the header
 * that announces it. BuildEnvImage reads the file, EnvText joins its lines with zero bytes and
 * appends the entry, and EnvImage pads the result to 65536 bytes behind a CRC-32. EnvHeader is
 * computed afterwards from the finished block.
 */
#include "firmware/EnvImage.h"

#include "protocol/PacketChecksums.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace
{

// Writes 4 little-endian bytes at `at`; the caller keeps at + 4 within the array.
void putLe32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

} // namespace

QByteArray EnvText(const QByteArray &fileContent, const QString &entered)
{
    QByteArray text;
    QList<QByteArray> lines = fileContent.split('\n');
    // A final line end leaves no line after it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // CR LF endings lose their CR. For example, "a=1\r\nb=\r\n" becomes "a=1\0b=", and an entry
    // "7" makes it "a=1\0b=7".
    for (QByteArray line : std::as_const(lines)) {
        if (line.endsWith('\r'))
            line.chop(1);
        text += line;
        text += '\0';
    }
    if (text.endsWith('\0'))
        text.chop(1);
    for (const QChar c : entered)
        text.append(char(c.unicode() & 0xFF));
    return text;
}

QByteArray EnvImage(const QByteArray &text)
{
    // A text of exactly 65532 bytes still fits.
    if (text.size() > EnvTextRoom)
        return {};
    QByteArray image(EnvImageSize, '\0');
    image.replace(4, text.size(), text);
    // The CRC covers all 65532 bytes after it, the zero padding included, not just the text.
    putLe32(image, 0, StandardCrc32(image.constData() + 4, EnvTextRoom));
    return image;
}

QByteArray EnvHeader(const QByteArray &image)
{
    QByteArray header(EnvHeaderSize, '\0');
    // The header's CRC covers the whole block, the block's own CRC included. Bytes 9 to 75 stay
    // zero.
    putLe32(header, 0, StandardCrc32(image));
    putLe32(header, 4, quint32(image.size()));
    header[8] = 5;
    return header;
}

EnvBuildFault BuildEnvImage(const QString &folder, const QString &entered, QByteArray &image, QString *detail)
{
    // The image is cleared first, so the caller holds an empty block after any fault.
    image.clear();
    QFile file(QDir(folder).filePath(QStringLiteral("env.txt")));
    if (!file.exists())
        return EnvBuildFault::FileMissing;
    if (!file.open(QIODevice::ReadOnly)) {
        if (detail)
            *detail = file.errorString();
        return EnvBuildFault::FileUnreadable;
    }
    const QByteArray text = EnvText(file.readAll(), entered);
    image = EnvImage(text);
    if (image.isEmpty()) {
        if (detail)
            *detail = QString::number(text.size());
        return EnvBuildFault::TooLong;
    }
    return EnvBuildFault::None;
}
