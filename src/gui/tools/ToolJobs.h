#pragma once
// How the accessory tool windows hand an exchange to the window's printer thread: the
// body runs there as one job, the controls that could start another are disabled
// meanwhile, and the result comes back on the GUI thread. A failure is shown by the
// job line at the window's foot.

#include "base/PrinterJob.h"
#include "tools/ToolSession.h"

#include <QList>

#include <functional>

class AppDialogs;
class PrinterJobs;
class QObject;
class QWidget;

/// What every tool window needs from the main window.
struct ToolContext {
    PrinterJobs *jobs = nullptr;
    AppDialogs *dialogs = nullptr;
    /// The printer as the window knows it now (model and frame family).
    std::function<ToolPrinter()> printer;
};

/// Starts `body` as a job; `succeeded` runs on the GUI thread. False when refused.
bool StartToolJob(const ToolContext &tools, QObject *receiver, const QString &name,
                  std::function<JobResult()> body, std::function<void()> succeeded,
                  const QList<QWidget *> &disabled);

/// "Lang_Word_Set" "Lang_Word_Success" "Lang_Word_Exclamation": the confirmation of a write.
QString SetSuccessText();
