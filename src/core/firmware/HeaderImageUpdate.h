#pragma once
// The image-with-header way as one printer job: "dfu", the image's own 76-byte head
// (the printer answers one byte), the body in 1024-byte chunks, the printer's result
// byte, "reset_printer" on success. The port is closed on every path; after a taken
// image the job waits for the printer to come back with its new version.

#include "firmware/FirmwareJob.h"

class CommandLayer;

JobResult RunHeaderImageUpdate(CommandLayer &cmd, const FirmwarePrinter &printer,
                               const FirmwareRequest &request, JobContext &context, FirmwareReport &report);
