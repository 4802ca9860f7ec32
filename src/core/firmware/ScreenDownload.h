#pragma once
// Display firmware, display resources and boot logos into a printer with a display, as
// one printer job in two stages: the file transfer (announced, then packet after packet
// with every acknowledgement judged), then the printer's own installation, whose reports
// are polled until the installed count reaches its maximum. The installation polling is
// bounded: when no report arrives for `installTimeoutMs` the job fails and says so. The
// port is opened for the job and closed on every path out of it.

#include "firmware/ScreenPrinter.h"

#include "base/PrinterJob.h"
#include "protocol/DownloadJob.h"

#include <functional>

class CommandLayer;

enum class DisplayKind { Firmware = 0, Resources = 1, Logo = 2 };

enum class ScreenStage {
    Announcing, ///< waiting for the printer to take the announcement
    Transfer,   ///< packets go out; progress counts packets (KiB on key-number printers)
    Install     ///< the printer installs; progress counts its reports
};

struct ScreenRequest {
    DisplayKind kind = DisplayKind::Firmware;
    /// The file sent unchanged, or for a logo the PNG it is built from.
    QString path;
    /// The chosen file's name without folder.
    QString storeName;
    /// The logo's ID (a logo only).
    QString logoId;
    /// A logo: send the chosen file as it is instead of the built logo (debug mode).
    bool sendPictureUnchanged = false;
    /// A logo: do not hold the printer's logo capacity against it (debug mode).
    bool ignoreCapacity = false;
    /// The longest quiet time between two installation reports.
    int installTimeoutMs = 60000;
    /// Called on the job's thread when the stage changes (the window queues it).
    std::function<void(ScreenStage)> stageChanged;
};

struct ScreenReport {
    DownloadJob job;
    /// The printer's logo capacity as it answered (a logo only).
    quint32 logoCapacity = 0;
    /// The installed count and its maximum as the last report gave them.
    int installed = 0;
    int installMax = 0;
    /// The text shown on success.
    QString successText;
};

JobResult RunScreenDownload(CommandLayer &cmd, const ScreenPrinter &printer, const ScreenRequest &request,
                            JobContext &context, ScreenReport &report);

/// The generation-1 "file_info" value of a display download.
QString ScreenFileInfoValue(DisplayKind kind, qint32 size, const QString &storeName);
