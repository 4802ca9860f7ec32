#pragma once
// A program folder of its own for a started program: links to the language files,
// Option.ini and PrtDll of the built one, so the connect records and settings the run
// writes stay out of the real program folder.

#include <QDir>
#include <QFile>
#include <QStringList>

/// Links `bin`'s read-only contents into `target`; false when a link cannot be made.
inline bool MirrorProgramFolder(const QString &bin, const QString &target)
{
    const QDir source(bin);
    QStringList names = source.entryList({QStringLiteral("UtilityLanguage*.ini")}, QDir::Files);
    names << QStringLiteral("Option.ini") << QStringLiteral("PrtDll");
    QDir().mkpath(target);
    for (const QString &name : std::as_const(names)) {
        if (!source.exists(name))
            continue;
        if (!QFile::link(source.absoluteFilePath(name), QDir(target).filePath(name)))
            return false;
    }
    return true;
}
