#pragma once
// What the firmware page and its OTA frame need of the window: the printer thread, the
// boxes, the model and the modes, and the printer as the firmware jobs see it.

#include "firmware/FirmwareJob.h"

#include <functional>

class AppDialogs;
class PrinterJobs;

struct FirmwareEnv {
    PrinterJobs *jobs = nullptr;
    AppDialogs *dialogs = nullptr;
    /// The current base model, read on the GUI thread when a job starts.
    std::function<QString()> model;
    bool factoryMode = false;
    bool debugMode = false;

    /// Taken on the GUI thread and handed to a job: texts, the version read, the OTA delay.
    FirmwarePrinter printer() const;
    static QString text(const char *key);
    void info(const QString &text) const;
    void error(const QString &text) const;
};
