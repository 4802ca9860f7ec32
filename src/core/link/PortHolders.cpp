/*
 * Finds which other processes hold a device open by scanning a /proc-style table. FindPortHolders
 * resolves the path once, then walks each numeric directory except this process's own, asks
 * HasOpen whether any descriptor link there points at the device, and names each match through
 * ProgramName. The result is sorted by pid.
 */
#include "link/PortHolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{

// Reads the process's comm file and gives an empty name when it cannot be opened.
QString ProgramName(const QDir &process)
{
    QFile comm(process.filePath(QStringLiteral("comm")));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QString();
}

bool HasOpen(const QDir &process, const QString &target)
{
    const QDir fds(process.filePath(QStringLiteral("fd")));
    // System keeps descriptor links whose targets are not regular files. A descriptor directory
    // that cannot be read lists nothing, so that process counts as not holding the device.
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target)
            return true;
    }
    return false;
}

} // namespace

QList<PortHolder> FindPortHolders(const QString &path, const QString &procRoot)
{
    // The descriptors name the device as the kernel knows it: compare with symbolic
    // links in the given path (/dev/serial/by-id/...) resolved.
    const QString target = QFileInfo(path).canonicalFilePath();
    // A path that does not exist has no canonical path, so it yields no holders.
    if (target.isEmpty())
        return {};
    const qint64 self = QCoreApplication::applicationPid();
    const QDir proc(procRoot);
    QList<PortHolder> holders;
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // Entries such as "self" are not numbers and are skipped, along with this process.
        if (!isPid || pid == self)
            continue;
        const QDir process(proc.filePath(entry));
        if (HasOpen(process, target))
            holders.append({pid, ProgramName(process)});
    }
    // entryList sorts names as text ("100" before "20"), so the list is re-sorted by numeric pid.
    std::sort(holders.begin(), holders.end(),
              [](const PortHolder &a, const PortHolder &b) { return a.pid < b.pid; });
    return holders;
}
