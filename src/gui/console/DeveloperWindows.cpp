/*
 * Creates each developer window on first request, parented to the main window, and brings it to
 * the front on every request. The QPointer fields become null once a window is destroyed, so the
 * next request builds a fresh one instead of using a dead pointer. The menu actions and the test
 * window's hooks all lead back to these Show methods, and ClearReadBuffer hands an input drain to
 * the printer thread.
 */
#include "console/DeveloperWindows.h"

#include "app/GuiDialogs.h"
#include "console/TfrmByte2Str.h"
#include "console/TfrmFormCommands.h"
#include "console/TfrmTestMain.h"
#include "params/MoreMenu.h"
#include "protocol/CommandLayer.h"
#include "ui/TfrmSetTool.h"

#include <QMenu>

namespace
{

// Show, raise and activate together, so a window that is already open but hidden behind others
// comes to the front. Returns the same pointer for the caller.
template <typename T> T *bringUp(T *window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace

DeveloperWindows::DeveloperWindows(TfrmSetTool *window) : QObject(window), m_window(window) {}

void DeveloperWindows::AddMenuItems()
{
    QMenu *test = MoreTestMenu(m_window);
    // Without the test submenu no action is added at all.
    if (!test)
        return;
    // Each action's object name is its caption, and `this` is the connection context, so the
    // handler stops firing once this object is gone.
    const auto item = [this, test](const char *name, auto handler) {
        QAction *action = test->addAction(QLatin1String(name));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    item("TestMain", [this] { ShowTestMain(); });
    item("Byte2Str", [this] { ShowByte2Str(); });
    item("ClearReadBuffer_1", [this] { ClearReadBuffer(); });
}

TfrmTestMain *DeveloperWindows::ShowTestMain()
{
    if (!m_testMain) {
        // The hooks are called at click time, so the test window always sees the current model and
        // reaches the single commands window through this object.
        TfrmTestMain::Hooks hooks;
        hooks.showCommands = [this] { ShowCommands(); };
        hooks.currentModel = [this] { return m_window->ModelNames().basName; };
        m_testMain = new TfrmTestMain(m_window->Jobs(), m_window->Dialogs(), hooks, m_window);
    }
    return bringUp(m_testMain.data());
}

TfrmByte2Str *DeveloperWindows::ShowByte2Str()
{
    if (!m_byte2Str)
        m_byte2Str = new TfrmByte2Str(m_window->Dialogs(), m_window);
    return bringUp(m_byte2Str.data());
}

TfrmFormCommands *DeveloperWindows::ShowCommands()
{
    if (!m_commands)
        m_commands = new TfrmFormCommands(m_window->Jobs(), m_window->Dialogs(), m_window);
    return bringUp(m_commands.data());
}

void DeveloperWindows::ClearReadBuffer()
{
    // The finish callback is empty: nothing is shown after the drain.
    m_window->Jobs().Run([] { Cmd().DrainInput(); }, this, {});
}
