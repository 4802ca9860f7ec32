/*
 * Wires the fonts features into the main window. InstallFontsPage places a probing TfraDownFonts
 * on the pnlFont panel and keeps it in step with model changes. It then adds the two media key
 * items to the "+" menu and the Fonts test item to the Test submenu. Each frame and dialog gets
 * its host from hostOf, built from the window's jobs, dialogs, base model and debug flag.
 */
#include "fonts/FontsHook.h"
#include "fonts/FontDialogs.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "params/MoreMenu.h"
#include "ui/PagePanel.h"
#include "ui/TfrmSetTool.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

namespace
{

FontsFrameHost hostOf(TfrmSetTool *window)
{
    FontsFrameHost host;
    host.jobs = &window->Jobs();
    host.dialogs = window->Dialogs();
    // The base model is read through a function, so the host always sees the window's current
    // model, not the one at creation.
    host.baseModel = [window] { return window->ModelNames().basName; };
    // Without a global variable object, debug mode counts as off.
    host.debugMode = GlobalVar() && GlobalVar()->DebugMode();
    return host;
}

void openKeyDialog(TfrmSetTool *window, int mode)
{
    auto *dialog = new TfrmDownPaperRollKey(hostOf(window), mode, window);
    // Each dialog deletes itself when closed; open() shows it window-modal without blocking the
    // caller.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

/// The two key items; shown exactly for the models that take media keys.
void addKeyItems(TfrmSetTool *window)
{
    QMenu *more = MoreMenu(window);
    if (!more)
        return;
    struct Item {
        const char *name;
        const char *caption;
        int mode;
    };
    // Mode 2 is the paper roll and 3 the ribbon, matching what TfrmDownPaperRollKey takes.
    for (const Item &item : {Item{"mitemDownPaperRollKey", "Lang_Vexel_00010001_11", 2},
                             Item{"mitemDownCarbonBeltKey", "Lang_Vexel_00010003_11", 3}}) {
        QAction *action = more->addAction(LangText(QLatin1String(item.caption)));
        action->setObjectName(QLatin1String(item.name));
        const int mode = item.mode;
        QObject::connect(action, &QAction::triggered, window,
                         [window, mode] { openKeyDialog(window, mode); });
        const QString caption = QLatin1String(item.caption);
        const auto follow = [action, caption](const QString &, const QString &basName) {
            // Both items check the same feature number, so they show and hide together.
            action->setVisible(FTNCheckModel(QStringLiteral("FTNNo_mitemDownPaperRollKey"), basName));
            action->setText(LangText(caption));
        };
        // Applied once for the current model, then on each modelChanged; with the action as
        // context, the connection ends when the action is destroyed.
        follow(QString(), window->ModelNames().basName);
        QObject::connect(window, &TfrmSetTool::modelChanged, action, follow);
    }
}

void addTestItem(TfrmSetTool *window)
{
    QMenu *test = MoreTestMenu(window);
    if (!test)
        return;
    QAction *action =
        test->addAction(LangText(QStringLiteral("btnT_Fonts")).remove(QLatin1Char('1')).trimmed());
    action->setObjectName(QStringLiteral("mitemDownFonts"));
    QObject::connect(action, &QAction::triggered, window, [window] {
        auto *dialog = new TfrmDownFonts(hostOf(window), window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

} // namespace

TfraDownFonts *InstallFontsPage(TfrmSetTool *window)
{
    PagePanel *panel = window->Page(QStringLiteral("pnlFont"));
    // Without the panel, no menu items are added either, and the caller gets null.
    if (!panel)
        return nullptr;
    auto *page = new TfraDownFonts(hostOf(window), TfraDownFonts::Way::Probed, panel->body());
    auto *layout = new QVBoxLayout(panel->body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // Every language switch ends with a model change: storage choice and texts follow it.
    QObject::connect(window, &TfrmSetTool::modelChanged, page, [page] {
        page->ApplyModel();
        page->ApplyTexts();
    });
    addKeyItems(window);
    addTestItem(window);
    return page;
}
