#pragma once
// The two stream ways of a firmware update as one printer job. Generation 1 sends
// the image in "ota" packets, each acknowledged; generation 2 announces the image
// with "update_firmware", waits for "OK" and streams the bytes raw. Both end with
// "^END" and the printer's result byte; the port is closed on every path, and after
// a taken image the job waits for the printer to come back with its new version.

#include "firmware/FirmwareJob.h"

#include "protocol/DownloadJob.h"

class CommandLayer;

/// Runs in a job body. `job` shows how far the image has come (the CLI's rate line).
JobResult RunStreamUpdate(CommandLayer &cmd, const FirmwarePrinter &printer, const FirmwareRequest &request,
                          JobContext &context, DownloadJob &job, FirmwareReport &report);
