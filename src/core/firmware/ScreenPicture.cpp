/*
 * Turns a chosen picture into a PNG at the target path. SI2P picks the handling by file extension:
 * a PNG is copied, while JPG, BMP and GIF are decoded and saved as PNG.
 */
#include "firmware/ScreenPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace
{

// The same absolute path counts as done. Otherwise the target is removed first, because
// QFile::copy does not overwrite an existing file.
bool copyReplacing(const QString &source, const QString &target)
{
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath())
        return true;
    QFile::remove(target);
    return QFile::copy(source, target);
}

// The reader is given the format explicitly. A picture that cannot be decoded returns false.
bool saveAsPng(const QString &source, const char *format, const QString &target)
{
    QImageReader reader(source, format);
    reader.setQuality(100);
    const QImage image = reader.read(); // a GIF's first frame
    return !image.isNull() && image.save(target, "PNG");
}

} // namespace

QString SI2P(const QString &source, const QString &target)
{
    if (!QFileInfo::exists(source))
        return QStringLiteral("_Err_FileNotExist");
    const QString suffix = QFileInfo(source).suffix();
    bool ok = false;
    // Any other extension, such as "PNG" or "jpeg", leaves ok false and gives "_E_IC".
    if (suffix == QLatin1String("png"))
        ok = copyReplacing(source, target);
    else if (suffix == QLatin1String("jpg"))
        ok = saveAsPng(source, "JPG", target);
    else if (suffix == QLatin1String("bmp"))
        ok = saveAsPng(source, "BMP", target);
    else if (suffix == QLatin1String("gif"))
        ok = saveAsPng(source, "GIF", target);
    return ok ? QString() : QStringLiteral("_E_IC");
}
