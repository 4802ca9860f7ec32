#pragma once
// A .tar.gz archive built in memory: plain ustar entries, compressed as gzip by zlib,
// so that any system's tar can list and unpack it.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct ArchiveEntry {
    QString name; // a relative path with '/' separators (up to 255 bytes in UTF-8, split at a '/')
    QByteArray data;
};

/// The archive of `entries`, every file stamped with `when`. Empty when an entry name
/// does not fit the format or compression fails.
QByteArray TarGzArchive(const QList<ArchiveEntry> &entries, const QDateTime &when);
