#pragma once
// The program's own folder, where its language files, option stores and the PrtDll
// folder lie: the executable's folder when the language files are beside it (the build
// folder), else, for an installed program, its per-user folder linked to the installed
// tree (base/InstalledTree.h). VEXEL_PROGRAM_DIR, tests and tools may point it elsewhere.

#include <QString>

/// The folder with a trailing separator.
QString ProgramFolder();
void SetProgramFolder(const QString &folder);
