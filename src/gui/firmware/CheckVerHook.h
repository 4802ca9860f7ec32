#pragma once
// Where the main window meets the firmware page's display and version-check groups:
// the environment they get from the window, and the version dialog opened after the
// start-up connection when the system option asks for it.

#include "firmware/ScreenEnv.h"

class PortConnection;
class TfrmSetTool;

/// The groups' environment from the main window (its printer thread, boxes and model).
ScreenEnv ScreenEnvOf(TfrmSetTool *window);
/// Arms the start-up check ("CheckPrtFwVerWhenRun" = "1"): TfrmCheckVer opens once the
/// first connection sequence has ended.
void InstallStartupVersionCheck(TfrmSetTool *window, PortConnection *connection);
