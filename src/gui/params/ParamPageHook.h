#pragma once
// Puts the parameter page on the main window's pnlConfig and follows the model box.

class GuiDialogs;
class ParamPageWidget;
class PrinterJobs;
class TfrmSetTool;
class QWidget;

/// Builds the page in `body`; every model change (also the one that ends a language
/// switch) re-applies the texts and runs the model page set-up.
ParamPageWidget *InstallParamPage(TfrmSetTool *window, QWidget *body, PrinterJobs *jobs, GuiDialogs *dialogs,
                                  bool factoryMode);
