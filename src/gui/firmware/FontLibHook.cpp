/*
 * Connects the main window to the font-library window. It installs the opener the window calls,
 * keeps at most one such dialog (found by object name) and builds the frame's host from the
 * window's jobs, dialogs, model and widgets. Whether the toolbar and picture buttons are shown
 * follows the base model: once on install, then on each modelChanged signal.
 */
#include "firmware/FontLibHook.h"
#include "firmware/FontLibFrame.h"

#include "app/AppContext.h"
#include "app/GuiDialogs.h"
#include "app/TGlobalVar.h"
#include "firmware/FontLibModel.h"
#include "lang/LangFile.h"
#include "ui/PrinterPanel.h"
#include "ui/TfrmSetTool.h"

#include <QAction>
#include <QDialog>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

const char *const WindowName = "FormDownFontLib";

FontLibFrameHost hostOf(TfrmSetTool *window)
{
    FontLibFrameHost host;
    host.jobs = &window->Jobs();
    host.dialogs = window->Dialogs();
    // Read at every call, so a model change after the window opened is seen by the frame's next
    // action. The debug mode below is read only once, when the window opens.
    host.baseModel = [window] { return window->ModelNames().basName; };
    host.debugMode = GlobalVar() && GlobalVar()->DebugMode();
    host.lockTargets = [window] {
        return QList<QWidget *>{window->Toolbar(), window->PictureRow(), window->Printer()};
    };
    return host;
}

void openWindow(TfrmSetTool *window)
{
    // An open dialog is brought forward rather than opening a second one.
    if (auto *open = window->findChild<QDialog *>(QLatin1String(WindowName))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *dialog = new QDialog(window);
    dialog->setObjectName(QLatin1String(WindowName));
    // Closing deletes the dialog and its frame. The frame's destructor cancels a running transfer
    // and unlocks the main window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(LangText(QStringLiteral("FormDownFontLib_Caption")));
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(new TfraDownFontLib(hostOf(window), dialog));
    dialog->resize(520, 160);
    dialog->show();
}

/// The toolbar keeps its buttons as widgets: hiding one hides its action.
void showToolbarButton(TfrmSetTool *window, QToolButton *button, bool shown)
{
    // A window without this button leaves the toolbar as it is.
    if (!button)
        return;
    for (QAction *action : window->Toolbar()->actions())
        if (window->Toolbar()->widgetForAction(action) == button)
            action->setVisible(shown);
}

} // namespace

void InstallFontLibWindow(TfrmSetTool *window)
{
    window->OpenFontLibWindow = [window] { openWindow(window); };
    const auto follow = [window](const QString &, const QString &basName) {
        const bool shown = FontLibModelOf(basName).offered;
        showToolbarButton(window, window->ToolbarButton(QStringLiteral("btnT_DownFontLib")), shown);
        if (QToolButton *picture = window->PictureButton(QStringLiteral("btnT2_DownFontLib")))
            picture->setVisible(shown);
    };
    // Applied once now, so the buttons are right before any model change; the first argument of
    // the signal is ignored.
    follow(QString(), window->ModelNames().basName);
    QObject::connect(window, &TfrmSetTool::modelChanged, window, follow);
}

TfraDownFontLib *OpenFontLibFrame(TfrmSetTool *window)
{
    auto *dialog = window->findChild<QDialog *>(QLatin1String(WindowName));
    // Null when no font-library window is open.
    return dialog ? dialog->findChild<TfraDownFontLib *>() : nullptr;
}
