#pragma once
// The program as a package installs it: the executables in <prefix>/bin, the language
// files, the options file and the manual in <prefix>/share/vexel, the command support
// library (PrtDll/) in <prefix>/lib/.../vexel. The program folder also receives what the
// program writes (the connect record, converted pictures, default settings), which the
// installed tree does not allow, so an installed program works in a folder of its own
// in the user's data folder that links every installed file.

#include <QString>
#include <QStringList>

/// The installed read-only folders seen from the executable's folder `exeFolder`, with
/// trailing separators; empty when `exeFolder` is not the bin folder of an installed tree.
QStringList InstalledProgramTree(const QString &exeFolder);

/// The program's icon picture seen from the executable's folder `exeFolder`: icon/ beside
/// it in the build tree, else where the package puts the desktop's icons
/// (<prefix>/share/icons/hicolor/256x256/apps/); empty when neither holds it.
QString ProgramIconFile(const QString &exeFolder);

/// The per-user program folder of an installed program: <local data>/Vexel/Program/.
QString UserProgramFolder();

/// Makes `target` a folder whose files are links to the files under `sources` (folders
/// become real folders, so anything written there stays the user's). Links left from an
/// older installed tree are renewed or removed; files the program wrote are kept.
/// False, with a warning naming the path, when a folder or link could not be made.
bool LinkProgramTree(const QStringList &sources, const QString &target);
