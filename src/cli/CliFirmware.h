#pragma once
// What the firmware commands share: the printer as the firmware jobs see it, Ctrl-C
// as a cancel between packets, the progress line on a terminal and the closing report.

#include "CliContext.h"
#include "CliInterrupt.h"
#include "CliProgressLine.h"

#include "base/PrinterJob.h"
#include "firmware/FirmwareJob.h"

/// The connected model's texts and version read; the caller has checked --model.
FirmwarePrinter CliFirmwarePrinter(CliContext &ctx);

/// The job's end: the report on stdout and exit 0, or the failure on stderr and exit 1.
int FinishFirmwareJob(CliContext &ctx, const JobResult &failed, const FirmwareReport &report);
/// A language text, the key itself when the language file lacks it.
QString CliText(const QString &key);
