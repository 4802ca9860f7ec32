#pragma once
// The pop-up menu PMenuMore of the parameter page's "+" button (btnMore) and its
// "Test" submenu, which exists only in debug mode. Frames add their items to them.

class QMenu;
class QWidget;

/// PMenuMore, created on first use; null when the window has no "+" button.
QMenu *MoreMenu(QWidget *window);
/// The "Test" submenu, created on first use; null outside debug mode.
QMenu *MoreTestMenu(QWidget *window, bool debugMode);
