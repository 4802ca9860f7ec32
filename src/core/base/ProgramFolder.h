#pragma once
// The program's own folder, where its language files, option stores and the PrtDll
// folder lie. Tests and tools may point it elsewhere.

#include <QString>

/// The folder with a trailing separator.
QString ProgramFolder();
void SetProgramFolder(const QString &folder);
