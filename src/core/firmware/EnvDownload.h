#pragma once
// Writes the printer's boot environment as one printer job: "dfu", the 76-byte
// header (the printer answers one byte), the 65536-byte block and the printer's
// result byte. Only a result of 0 counts as success; the port is closed on every path.

#include "firmware/FirmwareJob.h"

class CommandLayer;

/// `folder` holds "env.txt"; `entered` completes its last line.
JobResult RunEnvDownload(CommandLayer &cmd, const FirmwarePrinter &printer, const QString &folder,
                         const QString &entered, FirmwareReport &report);

/// The text of a failed BuildEnvImage; empty when the block was built.
QString EnvBuildFaultText(const FirmwarePrinter &printer, int fault, const QString &detail);
