#include "console/ConsoleHook.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "console/CommandTestPage.h"
#include "console/DeveloperWindows.h"
#include "ui/PagePanel.h"
#include "ui/TfrmSetTool.h"

#include <QVBoxLayout>

CommandTestPage *InstallConsole(TfrmSetTool *window)
{
    PagePanel *panel = window->Page(QStringLiteral("pnlCT"));
    if (!panel)
        return nullptr;
    auto *page = new CommandTestPage(window->Jobs(), window->Dialogs(), panel->body());
    auto *layout = new QVBoxLayout(panel->body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // Every language switch ends with a model change: the texts follow it.
    QObject::connect(window, &TfrmSetTool::modelChanged, page, [page] { page->ApplyTexts(); });
    // Closing the window stops a running cycle first, so the printer thread is free.
    window->installEventFilter(page);

    auto *developer = new DeveloperWindows(window);
    developer->AddMenuItems();
    QObject::connect(window, &TfrmSetTool::startupTimerElapsed, developer, [developer] {
        if (GlobalVar() && GlobalVar()->DebugMode())
            developer->ShowTestMain();
    });
    return page;
}
