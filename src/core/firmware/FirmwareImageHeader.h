#pragma once
// The header our firmware builds put in front of an image (76 bytes, so it is also
// the head of the image-with-header way): it names the model the image is for and
// the version it brings, and guards the body with a CRC-32. Images without it are
// still sent; only an image that names another model is held back.
//
//   0  4  "VXFW"
//   4 24  model name, ASCII, zero-padded
//  28 16  version text, ASCII, zero-padded
//  44  4  body length (bytes after the header), little-endian
//  48  4  standard CRC-32 of the body, little-endian
//  52 24  zero

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr int ImageHeaderSize = 76;

struct FirmwareImageHeader {
    QString model;
    QString version;
    quint32 bodyLength = 0;
    quint32 bodyCrc = 0;
};

/// The header at the start of `image`; nothing when it does not open with "VXFW".
std::optional<FirmwareImageHeader> ReadImageHeader(const QByteArray &image);
/// An image for `model` bringing `version` with `body` after the header.
QByteArray MakeFirmwareImage(const QString &model, const QString &version, const QByteArray &body);

/// What the technician sees before sending a file.
struct ImageInspection {
    bool readable = false;
    qint64 size = 0;
    std::optional<FirmwareImageHeader> header;
    /// False only when the header names another model than the connected one.
    bool fitsModel = true;
};
ImageInspection InspectFirmwareImage(const QString &path, const QString &connectedModel);
