#pragma once
// "Option.ini" in the program folder, section "Option": the tool family word
// ("ToolType") and the brand code ("OemCo") that together choose the brand profile.

#include <QString>

#include <functional>

struct ProgramOptions {
    QString toolType;
    QString oemCo;
};

inline constexpr const char *OptionFileName = "Option.ini";

/// Reads both keys. A missing file calls `errorBox` once per key read with
/// "File <path> Not File(ERRNO:20191220_152701)" and leaves both values empty.
ProgramOptions ReadProgramOptions(const QString &programFolder, const std::function<void(const QString &)> &errorBox);
