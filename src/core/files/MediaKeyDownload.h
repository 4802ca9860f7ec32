#pragma once
// The paper-roll and ribbon keys: printers that read RFID tags on their media take a
// public key file per media kind. The key travels like a generation-2 file download
// (1036-byte packets, each acknowledged), announced by "rfid_limit_key_download" with
// the media word and the file size. The same sender in font mode announces a font
// download instead (the test copy of the Fonts page uses it without probing).

#include "files/FileDownload.h"
#include "files/StorageSpace.h"

#include "base/PrinterJob.h"

#include <QByteArray>
#include <QString>

class CommandLayer;

/// The dialog's mode: 2 paper roll, 3 ribbon; any other value is a font download.
enum class KeyMediaKind { Fonts = 0, PaperRoll = 2, Ribbon = 3 };
KeyMediaKind KeyMediaKindOf(int mode);

struct KeyMediaTraits {
    QString captionKey; ///< the dialog's caption (language key)
    QString fileFilter;
    QByteArray action; ///< quoted action word
    QString media;     ///< the bare media word: "paper", "ribbon" or "fonts"
};
const KeyMediaTraits &KeyMediaTraitsOf(KeyMediaKind kind);

/// The announcement: for keys "do" with the quoted action word, the quoted media word
/// and the decimal size, each followed by ","; in font mode the font download
/// announcement with the prefixed name.
QByteArray KeyAnnouncementFrame(KeyMediaKind kind, qint32 size, const QString &storeName);

/// The dialog's own space query: "use_capacity" and "remain_capacity", the free figure
/// kept in 64 bits. Opens the port when needed (and leaves it open), reopens it.
SpaceReading KeySpaceQuery(CommandLayer &cmd, const StoragePrinter &printer, qint64 &freeSpace);

struct KeyDownloadRequest {
    KeyMediaKind kind = KeyMediaKind::PaperRoll;
    /// "R_"/"E_" and the file name; sent only in font mode.
    QString storeName;
    QString path;
};

/// The whole key download in a job body: the file read, the space query (once, before
/// the announcement: nothing but packets follows it), the announcement, one packet per
/// step with the cancel tested before each, the space query again at the end. The port
/// is closed on every path.
JobResult RunKeyDownload(CommandLayer &cmd, const StoragePrinter &printer, const KeyDownloadRequest &request,
                         JobContext &context, DownloadReport &report, qint64 &freeSpace);
