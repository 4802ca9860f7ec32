#pragma once
// The user's own data folders. "LOCALAPPDATA" names the base when it is set (as on
// Windows); otherwise the XDG data folder (~/.local/share) stands in for it.

#include <QString>

/// The local application-data base folder, with trailing separator.
QString LocalAppDataFolder();
/// <base>/Vexel/UserData/, each level created when missing; with trailing separator.
QString MakeUserDataFolder(const QString &base = LocalAppDataFolder());
