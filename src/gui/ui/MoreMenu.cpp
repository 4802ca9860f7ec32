/*
 * Finds or creates on first use the "+" button's menu and its Test submenu, so repeated calls
 * return the same menus instead of adding duplicates.
 */
#include "ui/MoreMenu.h"

#include <QMenu>
#include <QPushButton>

QMenu *MoreMenu(QWidget *window)
{
    auto *btnMore = window->findChild<QPushButton *>(QStringLiteral("btnMore"));
    if (!btnMore)
        return nullptr;
    if (QMenu *menu = btnMore->menu())
        return menu;
    auto *menu = new QMenu(btnMore);
    menu->setObjectName(QStringLiteral("PMenuMore"));
    btnMore->setMenu(menu);
    return menu;
}

QMenu *MoreTestMenu(QWidget *window, bool debugMode)
{
    if (!debugMode)
        return nullptr;
    QMenu *more = MoreMenu(window);
    if (!more)
        return nullptr;
    // The submenu is found by its object name, so later calls reuse the one the first call made.
    if (auto *test = more->findChild<QMenu *>(QStringLiteral("mitemTest")))
        return test;
    QMenu *test = more->addMenu(QStringLiteral("Test"));
    test->setObjectName(QStringLiteral("mitemTest"));
    return test;
}
