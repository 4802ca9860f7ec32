#pragma once
// Erases one boot logo by its ID. An empty ID is refused before anything is sent, and
// the printer's answer decides: "OK" erased, "NO" refused, nothing at all is a printer
// that did not answer. The port is opened for the erase and closed on every path.

#include "firmware/ScreenPrinter.h"

#include "base/PrinterJob.h"

class CommandLayer;

/// Nothing on success (the shown text is "msgDS"); the failure otherwise.
JobResult RunLogoErase(CommandLayer &cmd, const ScreenPrinter &printer, const QString &logoId);
