#pragma once
// Puts the command console on the main window's pnlCT, the developer windows on the
// "+" menu's "Test" submenu, and shows the test window when the start-up timer fires
// in debug mode.

class CommandTestPage;
class TfrmSetTool;

CommandTestPage *InstallConsole(TfrmSetTool *window);
