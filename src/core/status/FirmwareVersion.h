#pragma once
// The printer's firmware version as the connection and the online version check read
// it: after a drain of stray input, "printer_version" on the version-probe models,
// else "version" (in two chunks for the key-parameter models).

#include "protocol/CommandLayer.h"
#include "status/PrinterTraits.h"

#include <QString>

/// ReadFirmwareVersion. With `open` the port is opened quietly first and closed
/// again at the end; without it the caller's open port is used. True when any text or
/// byte came back; `version` is the reply without the printer's line end. A line that
/// never goes quiet reads nothing.
bool ReadFirmwareVersion(CommandLayer &cmd, const PrinterTraits &printer, bool open, QString &version);
