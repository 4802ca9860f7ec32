/*
 * Tells whether a given identity can use a device node, and if not, why. CheckDeviceAccess stats
 * the path and records the node's group, its ls-style bits and its holders. It then tests the bits
 * with PermissionBitsDeny, and only after that opens the node once and closes it again, sorting
 * any errno through ResultOfOpenError. CurrentUserIdentity supplies the default identity from the
 * process's effective ids.
 */
#include "link/DeviceAccess.h"

#include "link/DeviceNodeBackend.h"
#include "link/FdLink.h"
#include "link/PortSetting.h"
#include "link/SerialBackend.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString GroupName(gid_t gid)
{
    const group *entry = ::getgrgid(gid);
    // Falls back to the numeric id when the group database has no entry, so the name is never
    // empty.
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(gid);
}

QString ModeText(mode_t mode)
{
    QString text = S_ISCHR(mode)   ? QStringLiteral("c")
                   : S_ISDIR(mode) ? QStringLiteral("d")
                                   : QStringLiteral("-");
    const char *letters = "rwxrwxrwx";
    // Bit 0 tests 0400 and bit 8 tests 0001, so a character node with mode 0660 gives
    // "crw-rw----".
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? QLatin1Char(letters[bit]) : QLatin1Char('-');
    return text;
}

DeviceAccessResult ResultOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
        return DeviceAccessResult::NoSuchDevice;
    case EACCES:
    case EPERM:
        return DeviceAccessResult::PermissionDenied;
    case EBUSY:
        return DeviceAccessResult::Busy;
    default:
        return DeviceAccessResult::Failed;
    }
}

} // namespace

UserIdentity CurrentUserIdentity()
{
    UserIdentity who;
    who.uid = ::geteuid();
    const passwd *user = ::getpwuid(who.uid);
    who.userName = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(who.uid);
    who.groups.append(::getegid());
    // Asking with size 0 only counts the supplementary groups. If the second call fills a
    // different number, only the effective group is kept, and groupNames stays index-aligned with
    // groups.
    const int count = ::getgroups(0, nullptr);
    QList<gid_t> more(qMax(count, 0));
    if (count > 0 && ::getgroups(count, more.data()) == count) {
        for (gid_t gid : more)
            if (!who.groups.contains(gid))
                who.groups.append(gid);
    }
    for (gid_t gid : who.groups)
        who.groupNames.append(GroupName(gid));
    return who;
}

bool PermissionBitsDeny(mode_t mode, uid_t owner, gid_t group, const UserIdentity &who)
{
    if (who.uid == 0)
        return false;
    // The kernel picks exactly one class: owner, else group, else others.
    mode_t needed = S_IROTH | S_IWOTH;
    if (who.uid == owner)
        needed = S_IRUSR | S_IWUSR;
    else if (who.groups.contains(group))
        needed = S_IRGRP | S_IWGRP;
    // Only the chosen class counts: an owner facing mode 0066 is denied, although the group and
    // others bits would allow reading and writing.
    return (mode & needed) != needed;
}

QString DevicePathForSetting(const QString &setting, const TransportConfig &config)
{
    if (IsUsbPortSetting(setting))
        return config.usbDevice.isEmpty() ? FirstUsbPrinterNode() : config.usbDevice;
    if (const auto lpt = ParseLptPortSetting(setting))
        return config.lptDevices.value(*lpt, QStringLiteral("/dev/lp%1").arg(*lpt - 1));
    if (const auto serial = ParseSerialPortSetting(setting))
        return ResolveComDevice(serial->comNumber, config);
    return QString();
}

DeviceAccess CheckDeviceAccess(const QString &path, bool serial, const UserIdentity &who)
{
    DeviceAccess access;
    access.path = path;
    struct stat info {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // An empty path is reported as ENOENT, which gives NoSuchDevice.
        const int error = path.isEmpty() ? ENOENT : errno;
        access.result = ResultOfOpenError(error);
        access.systemError = QString::fromLocal8Bit(std::strerror(error));
        return access;
    }
    access.groupName = GroupName(info.st_gid);
    access.modeText = ModeText(info.st_mode);
    // Group, bits and holders are filled before any refusal below, so a denied or busy report
    // still carries them.
    access.holders = FindPortHolders(path);
    if (PermissionBitsDeny(info.st_mode, info.st_uid, info.st_gid, who)) {
        access.result = DeviceAccessResult::PermissionDenied;
        access.systemError = QString::fromLocal8Bit(std::strerror(EACCES));
        return access;
    }
    const int fd = OpenDeviceNode(path);
    if (fd < 0) {
        const int error = errno;
        access.result = ResultOfOpenError(error);
        access.systemError = QString::fromLocal8Bit(std::strerror(error));
        return access;
    }
    // The descriptor is only probed: isatty is read before it is closed, and a serial request on a
    // node that is not a terminal becomes NotSerialLine rather than Usable.
    const bool terminal = ::isatty(fd);
    ::close(fd);
    access.result = serial && !terminal ? DeviceAccessResult::NotSerialLine : DeviceAccessResult::Usable;
    return access;
}
