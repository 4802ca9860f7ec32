#pragma once
// Whether this user may open a printer's device node, and if not, why: the node is
// missing, its permission bits shut the user out, another program holds it, or it is
// not a serial line where one is expected. The checks read the node's bits against a
// given identity, so they answer for any user, root included (root passes every bit).

#include "link/PortHolders.h"
#include "link/TransportConfig.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

/// Who would open the device.
struct UserIdentity {
    uid_t uid = 0;
    QList<gid_t> groups; // the primary group first
    QString userName;
    QStringList groupNames;
};
UserIdentity CurrentUserIdentity();

/// True when the bits `mode` of a node owned by `owner`:`group` give `who` no reading
/// and writing. Root passes every bit.
bool PermissionBitsDeny(mode_t mode, uid_t owner, gid_t group, const UserIdentity &who);

enum class DeviceAccessResult {
    Usable,           // opened and closed again
    NoSuchDevice,     // no node at the path (or none of the USB printer nodes)
    PermissionDenied, // the bits or the system refused this user
    Busy,             // the system refused because another program holds it
    NotSerialLine,    // opened, but a serial port was asked and this is no terminal
    Failed,           // another refusal, told in systemError
};

struct DeviceAccess {
    DeviceAccessResult result = DeviceAccessResult::Failed;
    QString path;
    QString groupName; // the node's group, for the user to join
    QString modeText;  // the node's bits as ls shows them ("crw-rw----")
    QList<PortHolder> holders;
    QString systemError;
};

/// The node behind a device setting ("USB", "LPTn", "COMn,..."); empty for a network
/// setting or when no USB printer node is present.
QString DevicePathForSetting(const QString &setting, const TransportConfig &config);

/// Checks the node at `path` for `who`; `serial` asks for a terminal.
DeviceAccess CheckDeviceAccess(const QString &path, bool serial,
                               const UserIdentity &who = CurrentUserIdentity());
