#pragma once
// What the file frames need of the window they sit in: the printer thread, the boxes
// and the model the printer is asked about. The Files page and the compact
// auto-template window fill it from their own window.

#include "files/StoragePrinter.h"

#include <QStringList>

#include <functional>

class AppDialogs;
class PrinterJobs;
class QListWidget;

struct FilesEnv {
    PrinterJobs *jobs = nullptr;
    AppDialogs *dialogs = nullptr;
    /// The current base model, read on the GUI thread when a job starts.
    std::function<QString()> model;

    /// The printer as the storage core sees it, taken on the GUI thread and handed to a job.
    StoragePrinter printer() const;
    /// A language text.
    static QString text(const char *key);
    /// A warning box ("msgSI", "msgSM" ...) under "_MSG_Title_Warn".
    void warn(const QString &text) const;
    void error(const QString &text) const;
    /// The stored name behind the list's selected row (`names` row for row); empty,
    /// after the `noSelectionKey` warning, when no row is selected.
    QString selectedName(const QListWidget *list, const QStringList &names, const char *noSelectionKey) const;
};
