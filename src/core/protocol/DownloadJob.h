#pragma once
// The record of one download into the printer's storage: what is sent, under which
// name, and how far it has come. File, firmware and display downloads share it; only
// one download runs at a time.

#include <QByteArray>
#include <QString>

#include <QtGlobal>

/// Payload bytes per packet unless a generation-1 printer reports its own size.
inline constexpr qint32 DefaultPacketSize = 1024;

struct DownloadJob {
    /// The storage type word: "fonts", "bitmaps", "labels" or "autoform" (bare; the
    /// frames add the quotes).
    QString Kind;
    /// The name under which the printer stores the file.
    QString StoreName;
    /// The whole file, read once before the first packet.
    QByteArray Data;
    qint32 Size = 0;
    /// Offset of the next payload byte.
    qint32 Offset = 0;
    qint32 PacketSize = DefaultPacketSize;
    /// Packets acknowledged so far; also the index written into a generation-2 packet.
    qint32 PacketsSent = 0;
    qint32 PacketCount = 0;
    /// Multiplier for progress figures; 1 for file downloads (progress counts packets).
    qint32 ProgressUnit = 1;
};
