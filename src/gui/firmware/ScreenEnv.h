#pragma once
// What the firmware page's display-files and version-check groups need of the window
// they sit in: the printer thread, the boxes, the model and the program's modes. The
// page fills it from its window; a test hosts a group alone with its own.

#include <QString>

#include <functional>

class AppDialogs;
class PrinterJobs;

struct ScreenEnv {
    PrinterJobs *jobs = nullptr;
    AppDialogs *dialogs = nullptr;
    /// The shown model name and the base model, read on the GUI thread when a job starts.
    std::function<QString()> shownModel = [] { return QString(); };
    std::function<QString()> baseModel = [] { return QString(); };
    /// The frame family found by the last probe (the logo is offered on text printers).
    std::function<int()> protocolGeneration = [] { return 0; };
    std::function<bool()> debugMode = [] { return false; };

    /// A language text (the key itself when it has none).
    static QString text(const QString &key);
    /// An error box under "_MSG_Title_Error" with the text of `key`.
    void error(const QString &key) const;
    void info(const QString &text) const;
};
