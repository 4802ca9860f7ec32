#pragma once
// The font-library window: opened by the toolbar's font-library button, which (with
// its picture button) is shown only for the models that take a font library.

class TfrmSetTool;
class TfraDownFontLib;

void InstallFontLibWindow(TfrmSetTool *window);
/// The open window's frame, if the window is open (tests).
TfraDownFontLib *OpenFontLibFrame(TfrmSetTool *window);
