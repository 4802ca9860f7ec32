#pragma once
// Binds the accessory tools to the main window: the clock button of the parameter
// page, its RFID and intelligent-variable tabs, the display-language button of the test
// page, and the system page's options, about and help buttons.

class ParamPageWidget;
class TfrmSetTool;

void InstallTools(TfrmSetTool *window, ParamPageWidget *params);
