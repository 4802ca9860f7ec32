/*
 * Builds the firmware page inside the main window's pnlDFU panel, swaps in the real version-check
 * and screen-file groups, and re-texts and reconfigures the page on every model change.
 */
#include "firmware/FirmwareHook.h"
#include "firmware/CheckPrtFwVerGroup.h"
#include "firmware/CheckVerHook.h"
#include "firmware/FirmwarePage.h"
#include "firmware/ScreenFileGroup.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "ui/PagePanel.h"
#include "ui/TfrmSetTool.h"

#include <QVBoxLayout>

FirmwarePage *InstallFirmwarePage(TfrmSetTool *window)
{
    PagePanel *panel = window->Page(QStringLiteral("pnlDFU"));
    // No pnlDFU panel means no page and a null result.
    if (!panel)
        return nullptr;
    FirmwareEnv env;
    env.jobs = &window->Jobs();
    env.dialogs = window->Dialogs();
    env.model = [window] { return window->ModelNames().basName; };
    // The modes are read once here; only the model is read again on each call.
    env.factoryMode = GlobalVar() && GlobalVar()->FactoryMode;
    env.debugMode = GlobalVar() && GlobalVar()->DebugMode();
    auto *page = new FirmwarePage(env, panel->body());
    // Zero margins let the page fill the panel body.
    auto *layout = new QVBoxLayout(panel->body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // HostGroups swaps the page's placeholder groups for these two, each built with its own
    // ScreenEnv from the window.
    page->HostGroups(new CheckPrtFwVerGroup(ScreenEnvOf(window)), new ScreenFileGroup(ScreenEnvOf(window)));
    QObject::connect(window, &TfrmSetTool::modelChanged, page, [page](const QString &, const QString &) {
        page->ApplyTexts(); // every language switch ends with a model change
        page->ConfigureForModel();
    });
    return page;
}
