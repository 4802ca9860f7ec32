#pragma once
// Images for the printer's storage: any picture the user picks (BMP, PNG, JPG, GIF)
// becomes a one-bit bitmap file, optionally enlarged, and must fit the print width.

#include <QString>

enum class ImageResult {
    Ok,
    Missing,    ///< "_Err_FileNotExist"
    Unreadable, ///< "_E_IC": an unknown extension, a picture that does not load, or the
                ///< bitmap could not be written
    TooWide     ///< "_E_ITW"
};

/// The language key of a failed result; empty for Ok.
QString ImageResultKey(ImageResult result);

/// Writes `target` as a one-bit bitmap of `source` scaled by `factor` (each side
/// rounded). The reader follows the extension, compared exactly in lower case:
/// .bmp, .png, .jpg, .gif (its first frame). The target is replaced whole or not at all.
ImageResult ConvertImageToMonoBitmap(const QString &source, const QString &target, double factor);

/// Ok when the bitmap at `path` is at most `limit` dots wide.
ImageResult CheckImageWidth(const QString &path, int limit);
