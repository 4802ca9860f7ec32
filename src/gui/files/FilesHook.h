#pragma once
// Puts the Files page on the main window's pnlFiles, gives the page switch its storage
// space query, and adds the storage items and the auto-template window to the "+"
// menu's "Test" submenu.

class FilesPage;
class TfrmSetTool;

FilesPage *InstallFilesPage(TfrmSetTool *window);
