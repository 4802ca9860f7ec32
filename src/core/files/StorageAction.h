#pragma once
// One storage action of a window (list, print, delete, switch) as a job body: the port
// opened for it and closed at its end, the printer's generation probed first, every
// failure told in the shown text.

#include "files/StoragePrinter.h"

#include "base/PrinterJob.h"

#include <functional>

class CommandLayer;

using StorageBody = std::function<JobResult(CommandLayer &cmd, const StoragePrinter &printer)>;

/// Opens the port ("_Err_OpenPort" when it fails), probes the printer
/// ("FormDownloadFont_ErrIO" when it does not answer), runs `body`, closes the port.
JobResult RunOnStoragePort(CommandLayer &cmd, const StoragePrinter &printer, const StorageBody &body);
