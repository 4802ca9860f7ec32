/*
 * Reads the program options, then lets SelectProfile pick the profile from their toolType and
 * oemCo and return its data folder.
 */
#include "CliProfileFolder.h"

#include "app/ProgramOptions.h"
#include "base/ProgramFolder.h"
#include "base/UserDataFolder.h"
#include "model/OemSelect.h"

#include <memory>

QString CliProfileFolder()
{
    const ProgramOptions options = ReadProgramOptions(ProgramFolder(), {});
    std::unique_ptr<TOemClass> profile;
    OemEnv env;
    env.localAppData = LocalAppDataFolder();
    return SelectProfile(profile, options.toolType, options.oemCo, env).ProfileDataFolder;
}
