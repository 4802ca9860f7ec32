#pragma once
// The pop-up menu PMenuMore of the parameter page's "+" button (btnMore). Every
// subsystem that puts an item on it asks here, so the menu and its "Test" submenu
// exist once however many add to them.

class QMenu;
class QWidget;

/// The "+" button's menu, created on first use; null when the window has no btnMore.
QMenu *MoreMenu(QWidget *window);
/// Its "Test" submenu, created on first use; only debug mode has it (null otherwise).
QMenu *MoreTestMenu(QWidget *window);
