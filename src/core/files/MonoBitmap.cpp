#include "files/MonoBitmap.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>

#include <cmath>

namespace
{

/// The picture by its extension; a null image when it does not load.
QImage readPicture(const QString &source, const QString &target)
{
    const QString name = QFileInfo(source).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    if (extension == QLatin1String(".bmp") || extension == QLatin1String(".png") ||
        extension == QLatin1String(".jpg")) {
        QImageReader reader(source, extension.mid(1).toLatin1());
        if (extension == QLatin1String(".jpg"))
            reader.setQuality(100);
        return reader.read();
    }
    if (extension == QLatin1String(".gif")) {
        // The first frame, passed through a bitmap file as the later steps expect one.
        QImageReader reader(source, "gif");
        const QImage frame = reader.read();
        if (frame.isNull() || !frame.save(target, "BMP"))
            return QImage();
        return QImage(target, "BMP");
    }
    return QImage();
}

/// 96 dots per inch, the resolution a new bitmap gets on a common screen.
constexpr int BitmapDotsPerMetre = 3780;

/// The image leaves the bits past its width in each line unset, and the bitmap file
/// carries them: they are cleared so that one picture always gives the same file.
void clearLinePadding(QImage &mono)
{
    const int width = mono.width();
    const int usedBytes = (width + 7) / 8;
    for (int y = 0; y < mono.height(); ++y) {
        uchar *line = mono.scanLine(y);
        if (width % 8)
            line[usedBytes - 1] &= uchar(0xFF << (8 - width % 8));
        std::fill(line + usedBytes, line + mono.bytesPerLine(), uchar(0));
    }
}

} // namespace

QString ImageResultKey(ImageResult result)
{
    switch (result) {
    case ImageResult::Ok:
        return QString();
    case ImageResult::Missing:
        return QStringLiteral("_Err_FileNotExist");
    case ImageResult::Unreadable:
        return QStringLiteral("_E_IC");
    case ImageResult::TooWide:
        return QStringLiteral("_E_ITW");
    }
    return QString();
}

ImageResult ConvertImageToMonoBitmap(const QString &source, const QString &target, double factor)
{
    if (!QFileInfo(source).isFile())
        return ImageResult::Missing;
    const QImage picture = readPicture(source, target);
    if (picture.isNull() || factor <= 0)
        return ImageResult::Unreadable;
    const int width = int(std::lround(picture.width() * factor));
    const int height = int(std::lround(picture.height() * factor));
    if (width <= 0 || height <= 0)
        return ImageResult::Unreadable;
    // Stretched onto white first, so transparent parts print as paper, then reduced to
    // two colours the way the graphics system reduces any picture to one bit.
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(0, 0, width, height), picture);
    }
    QImage mono = canvas.convertToFormat(QImage::Format_Mono);
    // A new bitmap's resolution would follow the screen when there is one: the file the
    // printer stores must not depend on the program that converted it.
    mono.setDotsPerMeterX(BitmapDotsPerMetre);
    mono.setDotsPerMeterY(BitmapDotsPerMetre);
    clearLinePadding(mono);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !mono.save(&file, "BMP") || !file.commit())
        return ImageResult::Unreadable;
    return ImageResult::Ok;
}

ImageResult CheckImageWidth(const QString &path, int limit)
{
    if (!QFileInfo(path).isFile())
        return ImageResult::Missing;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return ImageResult::Unreadable;
    return size.width() <= limit ? ImageResult::Ok : ImageResult::TooWide;
}
