#pragma once
// Firmware versions compared as the printer numbers them: field by field as numbers,
// so 1.2.10 is newer than 1.2.9. A leading letter prefix ("V1.00.48") is not part of
// the number; a missing trailing field counts as 0 (1.2 equals 1.2.0).

#include <QString>

#include <optional>

/// Negative, zero or positive as `a` is older than, equal to or newer than `b`; nothing
/// when either is not a version (empty, a field that is not a number, a stray character).
std::optional<int> CompareVersions(const QString &a, const QString &b);
