/*
 * Connects the main window to the firmware screens: ScreenEnvOf turns the window into a ScreenEnv
 * whose lambdas read the window again on each call, so a model change is seen when the next job
 * starts, and InstallStartupVersionCheck arms a version dialog for the start-up connection.
 */
#include "firmware/CheckVerHook.h"
#include "firmware/TfrmCheckVer.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "link/PortConnection.h"
#include "model/TKovuVar.h"
#include "protocol/CommandSupportLibrary.h"
#include "ui/TfrmSetTool.h"

ScreenEnv ScreenEnvOf(TfrmSetTool *window)
{
    ScreenEnv env;
    env.jobs = &window->Jobs();
    env.dialogs = window->Dialogs();
    env.shownModel = [window] { return window->ModelNames().defName; };
    env.baseModel = [window] { return window->ModelNames().basName; };
    env.protocolGeneration = [window] { return window->Jobs().Snapshot().protocolGeneration; };
    // Reads false when no global settings object exists.
    env.debugMode = [] { return GlobalVar() && GlobalVar()->DebugMode(); };
    return env;
}

void InstallStartupVersionCheck(TfrmSetTool *window, PortConnection *connection)
{
    // Without the system settings store, nothing is armed.
    SysPmStore *sysPm = KovuVar() ? KovuVar()->SysPm() : nullptr;
    if (!sysPm)
        return;
    ArmStartupVersionCheck(connection, sysPm->read(SysPmKey::CheckPrtFwVerWhenRun), [window] {
        // A new modal dialog is built each time the callback runs, with the window as its parent.
        TfrmCheckVer dialog(ScreenEnvOf(window), CmdsLib().OnlineCheckOffered(), window);
        dialog.exec();
    });
}
