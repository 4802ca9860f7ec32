#pragma once
// The brand's per-user folder, found as the window finds it: the program options name
// the brand, the user's local data folder holds its settings.

#include <QString>

/// Empty when no brand profile applies.
QString CliProfileFolder();
