#pragma once
// The shapes of the few text values whose form is known: a reply cut short or garbled
// on the line can still pass as text, but not as a resolution or a firmware version.
// Both take the reply without its line end.

#include <QString>

/// A print resolution in dots per inch: whole decimal digits, 100 to 2400.
bool LooksLikeResolution(const QString &reply);
/// A firmware version: printable ASCII with at least one digit, ending in a letter or a
/// digit ("V10.05.02", "1.4.2"); a version cut after a separator ("V10.") is not one.
bool LooksLikeVersion(const QString &reply);
