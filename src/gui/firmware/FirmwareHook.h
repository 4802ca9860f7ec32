#pragma once
// Puts the firmware page on the main window's pnlDFU and keeps it following the model.

class FirmwarePage;
class TfrmSetTool;

FirmwarePage *InstallFirmwarePage(TfrmSetTool *window);
