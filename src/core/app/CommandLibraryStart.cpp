/*
 * Rebinds the library for the folder, loads it, and returns its Init answer.
 */
#include "app/CommandLibraryStart.h"

bool StartCommandLibrary(const QString &programFolder, const CmdsStartSettings &settings)
{
    ResetCmdsLib(programFolder);
    CommandSupportLibrary &lib = CmdsLib();
    lib.Load();
    return lib.Init(settings);
}
