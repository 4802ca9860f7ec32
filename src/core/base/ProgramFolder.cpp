#include "base/ProgramFolder.h"

#include "base/InstalledTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace
{
QMutex folderLock;
QString overriddenFolder;
QString defaultFolder;

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Run from the build folder (or a copy of it) the language files lie beside the
// executable; installed, the program works in its per-user folder linked to the
// installed tree.
QString findDefaultFolder()
{
    const QString exeFolder = withSeparator(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(exeFolder + QStringLiteral("UtilityLanguage.ini")))
        return exeFolder;
    const QStringList installed = InstalledProgramTree(exeFolder);
    if (installed.isEmpty())
        return exeFolder;
    const QString user = UserProgramFolder();
    LinkProgramTree(installed, user); // what failed is warned; a missing file is said where it is needed
    return user;
}
} // namespace

QString ProgramFolder()
{
    QMutexLocker lock(&folderLock);
    if (!overriddenFolder.isEmpty())
        return overriddenFolder;
    const QString env = qEnvironmentVariable("VEXEL_PROGRAM_DIR");
    if (!env.isEmpty())
        return withSeparator(env);
    if (defaultFolder.isEmpty() && QCoreApplication::instance())
        defaultFolder = findDefaultFolder();
    return defaultFolder.isEmpty() ? withSeparator(QCoreApplication::applicationDirPath()) : defaultFolder;
}

void SetProgramFolder(const QString &folder)
{
    QMutexLocker lock(&folderLock);
    overriddenFolder = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}
