#pragma once
// Which way a model takes a firmware image, from the feature table, and the one
// entry that runs the chosen way as a printer job (the window and the CLI share it).

#include "firmware/FirmwareJob.h"

#include "protocol/DownloadJob.h"

class CommandLayer;

enum class FirmwareWay {
    HeaderImage, ///< "dfu" and the image with its 76-byte head
    Stream,      ///< packets (generation 1) or a raw stream (generation 2)
    Ota          ///< "ota" packets after the update request
};

FirmwareWay FirmwareWayOf(const QString &baseModel);

/// Runs the way of `printer.model`. `job` follows the stream way's packets.
JobResult RunFirmwareUpdate(CommandLayer &cmd, const FirmwarePrinter &printer, const FirmwareRequest &request,
                            JobContext &context, DownloadJob &job, FirmwareReport &report);
