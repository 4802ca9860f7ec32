#pragma once
// Binding the command support library at start-up, the same for the window and the
// command line: the process-wide binding is made anew for the program folder, the
// library is loaded when it is there and handed the start-up settings. Without the
// library every brand switch reads off.

#include "protocol/CommandSupportLibrary.h"

/// The library's readiness answer (false also when it is missing).
bool StartCommandLibrary(const QString &programFolder, const CmdsStartSettings &settings);
