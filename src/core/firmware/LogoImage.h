#pragma once
// The boot logo as the printer's display takes it: a 32-byte head, then every pixel in
// RGB565, little-endian, column by column (all rows of column 0 from top to bottom,
// then column 1, ...).
//
// Head: width and height (16 bits each), the column step field, 16 bits per pixel at
// byte 6, and at byte 24 whether the source PNG carried an alpha channel. The column
// step field holds width × 2: that is what the display firmware expects (a 100 × 50
// logo carries C8 00 there), although a column itself holds height × 2 bytes.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

inline constexpr int LogoHeadSize = 32;
inline constexpr int LogoMaxWidth = 320;
inline constexpr int LogoMaxHeight = 240;

/// What the "IHDR" chunk of a PNG says.
struct PngHeader {
    int width = 0;
    int height = 0;
    int colourType = 0;
    /// Colour types 4 and 6 carry alpha.
    bool hasAlpha() const { return colourType == 4 || colourType == 6; }
};

/// The "IHDR" chunk found in the first 32 bytes of `png`; nothing when there is none.
std::optional<PngHeader> PngHeaderOf(const QByteArray &png);

/// One pixel in RGB565: red in the top 5 bits, green in the middle 6, blue in the low 5.
quint16 Rgb565(QRgb pixel);

/// The logo bytes of `image`; `alpha` goes into the head as the source's alpha flag.
QByteArray LogoImage(const QImage &image, bool alpha);
/// The logo bytes of a PNG file's contents; nothing when it is not a readable PNG.
std::optional<QByteArray> LogoImageFromPng(const QByteArray &png);

/// The language key refusing a logo of this size ("_E_PTW" too wide, "_E_PTH" too
/// tall); empty when it fits the display.
QString LogoSizeFault(int width, int height);
