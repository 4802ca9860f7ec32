#pragma once
// Starts the printer's test program ("switch_test") as one short printer job.

#include "firmware/FirmwareJob.h"

class CommandLayer;

/// The message shown on success ("msgSRP"); the failure says the write failed.
JobResult RunSwitchTest(CommandLayer &cmd, const FirmwarePrinter &printer, QString &message);
