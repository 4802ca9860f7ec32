#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace {
QMutex folderLock;
QString overriddenFolder;

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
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
    return withSeparator(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const QString &folder)
{
    QMutexLocker lock(&folderLock);
    overriddenFolder = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}
