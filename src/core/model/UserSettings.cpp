/*
 * Maps a model and a setting name to a small INI file of their own and to a fixed key, then reads
 * or writes that one value through IniStore. Only the path parts pass through safePathPart; the
 * key keeps the names as given.
 */
#include "model/UserSettings.h"

#include "base/IniStore.h"

#include <QDir>

namespace {
constexpr int PaddedModelLength = 60;

// Model and setting names become folder and file names; a name that would leave
// the settings folder ("..", a separator) is made harmless instead.
QString safePathPart(const QString &part)
{
    // Separators, colons and control characters become "_", then "", "." and ".." get a leading
    // "_": "A/B" gives "A_B", ".." gives "_.." and "" gives "_".
    QString safe = part;
    for (QChar &c : safe) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_") + safe;
    return safe;
}
} // namespace

QString UserSettings::FilePath(const QString &model, const QString &name) const
{
    const QString file = QStringLiteral("Uc__") + QLatin1String(UserSettingsForm) + QStringLiteral("__")
        + safePathPart(name) + QStringLiteral(".ini");
    return QDir(m_folder).filePath(QStringLiteral("UcByPrt/") + safePathPart(model) + QLatin1Char('/') +
                                   file);
}

QString UserSettings::KeyName(const QString &model, const QString &name)
{
    // leftJustified pads but does not cut: "T4" becomes "(T4" with 58 underscores, then "){FTN999}
    // - (frmSysPara) - " name "_CfgValue"; a longer model name stays whole.
    return QLatin1Char('(') + model.leftJustified(PaddedModelLength, QLatin1Char('_')) +
           QStringLiteral("){FTN999}") + QStringLiteral(" - (") + QLatin1String(UserSettingsForm) +
           QStringLiteral(")") + QStringLiteral(" - ") + name + QStringLiteral("_CfgValue");
}

QString UserSettings::Read(const QString &model, const QString &name) const
{
    // A fresh store is opened for every read and write, and nothing is cached between calls.
    const IniStore store(FilePath(model, name));
    return store.readText(QLatin1String(UserSettingsSection), KeyName(model, name));
}

bool UserSettings::Write(const QString &model, const QString &name, const QString &value) const
{
    IniStore store(FilePath(model, name));
    return store.writeText(QLatin1String(UserSettingsSection), KeyName(model, name), value);
}
