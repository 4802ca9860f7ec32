#pragma once
// The OTA firmware download as one printer job: the packet size query, in upgrade
// mode the update request, the wait while the printer enters its update state and
// the reconnect, then the image in "ota" packets, each sent up to four times until
// the printer takes it. The last packet counts only when its acknowledgement says
// taken. The port is closed on every path; after a taken image the job waits for
// the printer to come back with its new version.

#include "firmware/FirmwareJob.h"

class CommandLayer;

/// OtaDelay: 6000 ms; in debug mode "DownFirmwareOtaDelay" of the printer-info store
/// in `programFolder` when it holds a whole number.
int OtaDelayFor(bool debugMode, const QString &programFolder);

JobResult RunOtaDownload(CommandLayer &cmd, const FirmwarePrinter &printer, const FirmwareRequest &request,
                         JobContext &context, FirmwareReport &report);
