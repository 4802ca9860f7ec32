/*
 * Finds the window's btnMore and attaches a menu to it the first time one is asked for. The Test
 * submenu is found again by its object name, so repeated calls return the same menu and submenu.
 */
#include "params/MoreMenu.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"

#include <QMenu>
#include <QPushButton>

QMenu *MoreMenu(QWidget *window)
{
    auto *more = window ? window->findChild<QPushButton *>(QStringLiteral("btnMore")) : nullptr;
    if (!more)
        return nullptr;
    if (!more->menu()) {
        auto *menu = new QMenu(more);
        menu->setObjectName(QStringLiteral("PMenuMore"));
        more->setMenu(menu);
    }
    return more->menu();
}

QMenu *MoreTestMenu(QWidget *window)
{
    // Without a global variable object, or outside debug mode, nothing is created.
    if (!GlobalVar() || !GlobalVar()->DebugMode())
        return nullptr;
    QMenu *menu = MoreMenu(window);
    if (!menu)
        return nullptr;
    // Only direct children of the menu are searched for the existing submenu.
    if (auto *test = menu->findChild<QMenu *>(QStringLiteral("mitemTest"), Qt::FindDirectChildrenOnly))
        return test;
    QMenu *test = menu->addMenu(QStringLiteral("Test"));
    test->setObjectName(QStringLiteral("mitemTest"));
    return test;
}
