#pragma once
// The step before an image download: the picture the user chose becomes the one-bit
// bitmap that is sent, and must fit the printer's print width at its resolution.

#include "files/StoragePrinter.h"

#include "base/PrinterJob.h"

class CommandLayer;

/// The print resolution in dots per inch; 0 when the printer did not tell. Works on an
/// open port whose generation is known.
int ReadPrintResolution(CommandLayer &cmd, const StoragePrinter &printer);

/// Converts `source` into the bitmap `target` scaled by `factor` and checks its width
/// against the printer's limit; opens and closes the port to ask the resolution (and
/// the generation). The error's message is the shown text.
JobResult PrepareImageDownload(CommandLayer &cmd, const StoragePrinter &printer, const QString &source,
                               const QString &target, double factor);
