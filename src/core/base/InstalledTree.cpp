#include "base/InstalledTree.h"

#include "base/UserDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

// Where the installed folders lie relative to the bin folder; the build system passes
// the install layout it uses.
#ifndef VEXEL_DATA_FROM_BIN
#define VEXEL_DATA_FROM_BIN "../share/vexel"
#endif
#ifndef VEXEL_LIBRARY_FROM_BIN
#define VEXEL_LIBRARY_FROM_BIN "../lib/vexel"
#endif

namespace
{
// Every installed data folder holds the default language file; its presence tells an
// installed tree from a stray folder of the same name.
const QString languageMarker = QStringLiteral("UtilityLanguage.ini");

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString besideBin(const QString &exeFolder, const char *relative)
{
    return withSeparator(QDir::cleanPath(QDir(exeFolder).filePath(QString::fromUtf8(relative))));
}

bool linkFile(const QFileInfo &source, const QString &link)
{
    const QFileInfo existing(link);
    if (existing.isSymLink()) {
        if (existing.symLinkTarget() == source.absoluteFilePath())
            return true;
        QFile::remove(link);
    } else if (existing.exists()) {
        return true; // the program's own file of that name
    }
    if (QFile::link(source.absoluteFilePath(), link))
        return true;
    qWarning().noquote() << QStringLiteral("Cannot link %1 to %2").arg(link, source.absoluteFilePath());
    return false;
}

bool linkFolder(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target)) {
        qWarning().noquote() << QStringLiteral("Cannot make the folder %1").arg(target);
        return false;
    }
    bool ok = true;
    const auto entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QString into = QDir(target).filePath(entry.fileName());
        ok = (entry.isDir() ? linkFolder(entry.absoluteFilePath(), into) : linkFile(entry, into)) && ok;
    }
    return ok;
}

// Links whose installed file went away with an upgrade or removal.
void dropDanglingLinks(const QString &folder)
{
    const auto entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() && !entry.exists())
            QFile::remove(entry.absoluteFilePath());
        else if (entry.isDir() && !entry.isSymLink())
            dropDanglingLinks(entry.absoluteFilePath());
    }
}
} // namespace

QStringList InstalledProgramTree(const QString &exeFolder)
{
    const QString data = besideBin(exeFolder, VEXEL_DATA_FROM_BIN);
    if (!QFileInfo::exists(data + languageMarker))
        return {};
    QStringList folders{data};
    const QString library = besideBin(exeFolder, VEXEL_LIBRARY_FROM_BIN);
    if (QFileInfo(library).isDir())
        folders << library;
    return folders;
}

QString ProgramIconFile(const QString &exeFolder)
{
    const QString name = QStringLiteral("vexel-utility.png");
    // The data folder is share/vexel: the desktop's icons are its neighbours.
    const QStringList places = {
        withSeparator(exeFolder) + QStringLiteral("icon/"),
        besideBin(exeFolder, VEXEL_DATA_FROM_BIN) + QStringLiteral("../icons/hicolor/256x256/apps/"),
    };
    for (const QString &place : places) {
        const QString path = QDir::cleanPath(place + name);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString UserProgramFolder()
{
    return LocalAppDataFolder() + QStringLiteral("Vexel/Program/");
}

bool LinkProgramTree(const QStringList &sources, const QString &target)
{
    bool ok = QDir().mkpath(target);
    if (ok)
        dropDanglingLinks(target);
    for (const QString &source : sources)
        ok = linkFolder(source, target) && ok;
    return ok;
}
