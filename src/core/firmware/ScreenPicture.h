#pragma once
// SI2P: the picture chosen for a logo becomes a PNG the logo is built from. A PNG is
// copied, a JPEG (at quality 100) or bitmap is saved again as PNG, and a GIF gives its
// first frame. The extension decides, compared exactly in lower case.

#include <QString>

/// The language key of the failure ("_Err_FileNotExist", "_E_IC"); empty on success.
QString SI2P(const QString &source, const QString &target);
