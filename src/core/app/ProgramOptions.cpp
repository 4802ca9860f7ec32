/*
 * Reads the tool type and the brand code from the option file in the program folder. A missing
 * file is reported through the caller's callback.
 */
#include "app/ProgramOptions.h"

#include "base/EmbeddedIni.h"
#include "base/ErrorTags.h"

#include <QFileInfo>

ProgramOptions ReadProgramOptions(const QString &programFolder,
                                  const std::function<void(const QString &)> &errorBox)
{
    const QString path = programFolder + QLatin1String(OptionFileName);
    ProgramOptions options;
    // For a missing file, the same text is shown twice, one box per key, and both values stay
    // empty. A null callback shows nothing.
    if (!QFileInfo::exists(path)) {
        const QString text =
            QStringLiteral("File ") + path + QStringLiteral(" Not File") + ErrTag::Shown("20191220_152701");
        if (errorBox) {
            errorBox(text); // "ToolType"
            errorBox(text); // "OemCo"
        }
        return options;
    }
    const EmbeddedIni ini(path);
    options.toolType = ini.value(QStringLiteral("Option"), QStringLiteral("ToolType"));
    options.oemCo = ini.value(QStringLiteral("Option"), QStringLiteral("OemCo"));
    return options;
}
