#pragma once
// Puts the Fonts page on the main window's pnlFont, the paper-roll and ribbon key items
// on the "+" menu (shown for the models that take keys) and the test copy of the
// Fonts page on its "Test" submenu.

class TfraDownFonts;
class TfrmSetTool;

TfraDownFonts *InstallFontsPage(TfrmSetTool *window);
