#pragma once
// Which other programs have a device open: the process table under /proc names every
// open descriptor, so a serial line or printer node held elsewhere can be pinned on a
// program by name. Processes of other users stay hidden unless we may look at them.

#include <QList>
#include <QString>

struct PortHolder {
    qint64 pid = 0;
    QString program; // the short name the system keeps for it ("minicom")
};

/// The processes other than this one with `path` open, by pid. `procRoot` is the
/// process table to read (tests may hand in a made-up one).
QList<PortHolder> FindPortHolders(const QString &path, const QString &procRoot = QStringLiteral("/proc"));
