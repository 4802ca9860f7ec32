// Names of downloaded files and the one-bit bitmaps made from pictures.
#include "files/DownloadNames.h"
#include "files/MonoBitmap.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

// Checks which file names may be downloaded, how stored and shown names are formed, and the
// one-bit BMP that ConvertImageToMonoBitmap writes from PNG, JPEG, BMP and GIF pictures. The
// fixture draws pictures whose left half is black and converts them with a scale factor. It reads
// each result back both as raw header fields and as an image. CheckImageWidth then tests the
// stored width against the limit for a resolution.
TEST(DownloadNames, NamesThatMayTravel)
{
    for (const char *good : {"logo.bmp", "/home/a b/label_1.prn", "Caf\xC3\xA9.ttf"})
        EXPECT_TRUE(CheckDownloadFileName(QString::fromUtf8(good)).isEmpty()) << good;
    // Each bad name has its fault at the second character, reported as position 2 under the
    // msgASCIIFileName key. A space inside a directory, as in the second good name, passes.
    for (const char *bad : {"a b.bmp", "a\xE6\xA0\x87.prn", "a\"b.prn", "a;b.prn", "a,b.prn", "a\tb.prn"}) {
        const FileNameFault fault = CheckDownloadFileName(QString::fromUtf8(bad));
        EXPECT_EQ(fault.key, QStringLiteral("msgASCIIFileName")) << bad;
        EXPECT_TRUE(fault.detail.contains(QStringLiteral("position 2"))) << fault.detail.toStdString();
    }
}

TEST(DownloadNames, StoredAndShownNames)
{
    EXPECT_EQ(ImageStoreName(QStringLiteral("logo.png")), QStringLiteral("logo.bmp"));
    // The language, lower-cased, goes before .prn, and TemplateDisplayName removes it again; a
    // name without it is shown unchanged.
    EXPECT_EQ(TemplateStoreName(QStringLiteral("label.prn"), QStringLiteral("ZPL")),
              QStringLiteral("label.zpl.prn"));
    EXPECT_EQ(TemplateDisplayName(QStringLiteral("label.zpl.prn")), QStringLiteral("label.prn"));
    EXPECT_EQ(TemplateDisplayName(QStringLiteral("a.prn")), QStringLiteral("a.prn"));
    // Only 300 raises the limit here; both 203 and 600 get 864.
    EXPECT_EQ(ImageWidthLimit(300), 1248);
    EXPECT_EQ(ImageWidthLimit(203), 864);
    EXPECT_EQ(ImageWidthLimit(600), 864);
}

class MonoBitmapTest : public ::testing::Test
{
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    /// A picture half black, half white, `width` by 20.
    QString picture(const char *name, const char *format, int width = 40)
    {
        QImage image(width, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < width / 2; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        EXPECT_TRUE(image.save(path(name), format));
        return path(name);
    }
    QTemporaryDir dir;
};

TEST_F(MonoBitmapTest, EveryReaderGivesAOneBitBitmap)
{
    for (const auto &[name, format] : {std::pair{"p.png", "PNG"}, {"p.jpg", "JPG"}, {"p.bmp", "BMP"}}) {
        SCOPED_TRACE(name);
        const QString source = picture(name, format);
        // A scale of 1.5 turns the 40 by 20 picture into 60 by 30, read from the BMP header's
        // width and height at offsets 18 and 22.
        ASSERT_EQ(ConvertImageToMonoBitmap(source, path("CBT.bmp"), 1.5), ImageResult::Ok);
        QFile file(path("CBT.bmp"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        ASSERT_GT(bmp.size(), 30);
        EXPECT_EQ(bmp.left(2), "BM");
        EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 18), 60); // 40 × 1.5
        EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 22), 30);
        EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 1); // bits per pixel
        const QImage back(path("CBT.bmp"));
        // Column 5 lies in the black half and column 55 in the white half after scaling.
        EXPECT_NE(back.pixelColor(5, 15), back.pixelColor(55, 15)); // black stays apart from white
    }
}

TEST_F(MonoBitmapTest, FileHoldsOnlyThePicture)
{
    // 180 dots a line: 23 bytes of dots, the last half used, and one byte of fill. Bits
    // outside the picture are zero and the resolution is fixed, so one picture always
    // gives the same file, whichever program converts it.
    ASSERT_EQ(ConvertImageToMonoBitmap(picture("p.png", "PNG", 120), path("CBT.bmp"), 1.5), ImageResult::Ok);
    QFile file(path("CBT.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 38), 3780);
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 42), 3780);
    const qint32 pixels = qFromLittleEndian<qint32>(bmp.constData() + 10);
    // The file must end right after 30 rows of 24 bytes, counted from the pixel-data start stored
    // at offset 10, so nothing trails the picture.
    ASSERT_EQ(bmp.size(), pixels + 30 * 24);
    for (int row = 0; row < 30; ++row) {
        const char *line = bmp.constData() + pixels + row * 24;
        // Byte 22 holds dots 176 to 183, of which only 176 to 179 exist among the 180, so its low
        // nibble must be clear.
        EXPECT_EQ(quint8(line[22]) & 0x0F, 0) << row;
        EXPECT_EQ(line[23], 0) << row;
    }
}

TEST_F(MonoBitmapTest, GifGivesItsFirstFrame)
{
    // 2 by 1 dots, a black one and a white one (no writer for GIF exists here).
    QFile gif(path("dot.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(QByteArray::fromHex("474946383961 0200 0100 80 00 00 000000 FFFFFF"
                                  "2C 0000 0000 0200 0100 00 02 02 440A 00 3B"));
    gif.close();
    // A scale of 10 makes the 2 by 1 picture 20 by 10, so column 2 comes from the first dot and
    // column 17 from the second.
    ASSERT_EQ(ConvertImageToMonoBitmap(path("dot.gif"), path("CBT.bmp"), 10.0), ImageResult::Ok);
    const QImage back(path("CBT.bmp"));
    ASSERT_EQ(back.size(), QSize(20, 10));
    EXPECT_EQ(back.depth(), 1);
    EXPECT_EQ(back.pixelColor(2, 5), QColor(Qt::black));
    EXPECT_EQ(back.pixelColor(17, 5), QColor(Qt::white));
}

TEST_F(MonoBitmapTest, RefusedPictures)
{
    EXPECT_EQ(ConvertImageToMonoBitmap(path("none.png"), path("CBT.bmp"), 1.0), ImageResult::Missing);
    // The extension is compared in lower case exactly: LOGO.PNG is not read.
    EXPECT_EQ(ConvertImageToMonoBitmap(picture("LOGO.PNG", "PNG"), path("CBT.bmp"), 1.0),
              ImageResult::Unreadable);
    QFile junk(path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(ConvertImageToMonoBitmap(path("junk.png"), path("CBT.bmp"), 1.0), ImageResult::Unreadable);
    // None of the refused conversions leaves an output file behind.
    EXPECT_FALSE(QFile::exists(path("CBT.bmp")));
    EXPECT_EQ(ImageResultKey(ImageResult::Unreadable), QStringLiteral("_E_IC"));
}

TEST_F(MonoBitmapTest, WidthLimitFollowsResolution)
{
    ASSERT_EQ(ConvertImageToMonoBitmap(picture("wide.png", "PNG", 900), path("CBT.bmp"), 1.0),
              ImageResult::Ok);
    // At scale 1 the bitmap keeps its 900 dots: above the 864 allowed at 203 but within the 1248
    // allowed at 300.
    EXPECT_EQ(CheckImageWidth(path("CBT.bmp"), ImageWidthLimit(203)), ImageResult::TooWide);
    EXPECT_EQ(CheckImageWidth(path("CBT.bmp"), ImageWidthLimit(300)), ImageResult::Ok);
    EXPECT_EQ(CheckImageWidth(path("none.bmp"), 864), ImageResult::Missing);
}
