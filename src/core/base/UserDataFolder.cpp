/*
 * Finds the per-user base folder (LOCALAPPDATA, or Qt's generic data location) and builds the
 * program's UserData folder beneath it; both end in '/'.
 */
#include "base/UserDataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

QString LocalAppDataFolder()
{
    // An empty variable counts as unset.
    const QString env = qEnvironmentVariable("LOCALAPPDATA");
    if (!env.isEmpty())
        return withSeparator(QDir::cleanPath(env));
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString MakeUserDataFolder(const QString &base)
{
    const QString folder = withSeparator(base) + QStringLiteral("Vexel/UserData/");
    QDir().mkpath(folder); // a failure shows later, when a store cannot be written
    return folder;
}
