// The boot logo's bytes: the head, RGB565 little-endian, column by column; the alpha
// flag taken from the PNG's own header; the display's size limits.
#include "firmware/LogoImage.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace
{

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray head(std::initializer_list<int> leading, bool alpha)
{
    QByteArray bytes(LogoHeadSize, '\0');
    int at = 0;
    for (const int b : leading)
        bytes[at++] = char(b);
    bytes[24] = char(alpha ? 1 : 0);
    return bytes;
}

} // namespace

TEST(LogoImage, TwoByTwoPictureGoesColumnByColumnInLittleEndianRgb565)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));     // F800
    picture.setPixel(1, 0, qRgb(0, 255, 0));     // 07E0
    picture.setPixel(0, 1, qRgb(0, 0, 255));     // 001F
    picture.setPixel(1, 1, qRgb(255, 255, 255)); // FFFF
    // Width 2, height 2, the column step field width × 2 = 4, 16 bits per pixel.
    QByteArray expected = head({0x02, 0x00, 0x02, 0x00, 0x04, 0x00, 0x10}, false);
    // Column 0 top to bottom (red, blue), then column 1 (green, white).
    expected += QByteArray::fromHex("00F8"
                                    "1F00"
                                    "E007"
                                    "FFFF");
    EXPECT_EQ(LogoImage(picture, false).toHex(' '), expected.toHex(' '));
}

TEST(LogoImage, ThePngHeaderDecidesSizeAndAlphaFlag)
{
    QImage opaque(100, 50, QImage::Format_RGB32);
    opaque.fill(qRgb(255, 0, 0));
    const std::optional<QByteArray> logo = LogoImageFromPng(pngOf(opaque));
    ASSERT_TRUE(logo);
    ASSERT_EQ(logo->size(), 32 + 10000);
    EXPECT_EQ(logo->left(7).toHex(' '), QByteArray("64 00 32 00 c8 00 10"));
    EXPECT_EQ(logo->mid(7, 25), QByteArray(25, '\0')) << "byte 24 stays 0 without alpha";
    EXPECT_EQ(logo->mid(32, 2).toHex(), QByteArray("00f8")) << "a red pixel is sent as 00 F8";

    QImage translucent(3, 1, QImage::Format_ARGB32);
    translucent.fill(qRgba(0, 0, 255, 128));
    const std::optional<QByteArray> withAlpha = LogoImageFromPng(pngOf(translucent));
    ASSERT_TRUE(withAlpha);
    EXPECT_EQ(withAlpha->at(24), 1);

    EXPECT_FALSE(LogoImageFromPng(QByteArray("not a picture")));
}

TEST(LogoImage, TheDisplayTakesAtMost320By240)
{
    struct Case {
        int width, height;
        const char *fault;
    };
    const Case cases[] = {{320, 240, ""}, {321, 240, "_E_PTW"}, {320, 241, "_E_PTH"}, {400, 300, "_E_PTW"}};
    for (const Case &c : cases)
        EXPECT_EQ(LogoSizeFault(c.width, c.height), QLatin1String(c.fault)) << c.width << "x" << c.height;
}
