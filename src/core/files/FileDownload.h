#pragma once
// Sends one host file into the printer's storage as a printer job: the free-space
// guard, the announcement, one packet after another with each acknowledgement judged,
// progress per packet and the cancel tested between packets. The port is opened for
// the download and closed on every path out of it.

#include "files/StoragePrinter.h"
#include "protocol/DownloadJob.h"

#include "base/PrinterJob.h"

#include <QStringList>

class CommandLayer;

struct DownloadRequest {
    /// "fonts", "bitmaps", "labels" or "autoform".
    QString kind;
    /// The name the printer stores the file under (an image's already ends in "bmp").
    QString storeName;
    /// The file sent: the chosen file, or the converted bitmap for images.
    QString path;
    /// A converted image: its width is checked against the printer's resolution once
    /// the port is open ("_E_ITW" when it is too wide).
    bool checkImageWidth = false;
};

/// What the download leaves behind for the window: the record and the refreshed list.
struct DownloadReport {
    DownloadJob job;
    /// The kind's list as the printer reports it after the download (raw names).
    QStringList storedNames;
    /// The free space kept by the query before the download.
    qint64 freeSpace = 0;
};

/// Runs the whole download in a job body. `freeSpace` is the process-wide figure the
/// query before the download refreshes. The error's message is the shown text.
JobResult RunFileDownload(CommandLayer &cmd, const StoragePrinter &printer, const DownloadRequest &request,
                          JobContext &context, DownloadReport &report, qint64 &freeSpace);
