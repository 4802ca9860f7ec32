// Why a device node does not open: the permission bits read for a given user (so the
// check means something when the tests run as root), a missing node, and another
// program holding the line, found through the process table.
#include "link/DeviceAccess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

/// Someone who is neither the owner nor in the group of the nodes the tests make.
UserIdentity Stranger()
{
    UserIdentity who;
    who.uid = 65534;
    who.groups = {65534};
    who.userName = QStringLiteral("nobody");
    who.groupNames = {QStringLiteral("nogroup")};
    return who;
}

TEST(DeviceAccessTest, PermissionBitsAreReadForTheUsersClass)
{
    UserIdentity owner{1000, {1000, 7}, {}, {}};
    UserIdentity member{1001, {1001, 20}, {}, {}};
    UserIdentity other{1002, {1002}, {}, {}};
    UserIdentity root{0, {0}, {}, {}};
    struct Case {
        mode_t mode;
        const UserIdentity &who;
        bool denied;
    } cases[] = {
        {0660, owner, false},
        {0660, member, false},
        {0660, other, true},
        // One class only: an owner shut out by the owner bits is not let in by the group's.
        {0060, owner, true},
        {0606, member, true},
        {0604, other, true}, // others may read, not write
        {0000, root, false},
        {0640, member, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PermissionBitsDeny(S_IFCHR | c.mode, 1000, 20, c.who), c.denied)
            << std::oct << c.mode << " for uid " << std::dec << c.who.uid;
}

TEST(DeviceAccessTest, SaysWhatIsWrongWithTheNode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString locked = dir.filePath(QStringLiteral("ttyLocked"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0000), 0);

    const DeviceAccess missing = CheckDeviceAccess(dir.filePath(QStringLiteral("ttyGone")), true, Stranger());
    EXPECT_EQ(missing.result, DeviceAccessResult::NoSuchDevice);

    const DeviceAccess denied = CheckDeviceAccess(locked, true, Stranger());
    EXPECT_EQ(denied.result, DeviceAccessResult::PermissionDenied);
    EXPECT_EQ(denied.modeText, QStringLiteral("----------"));
    EXPECT_FALSE(denied.groupName.isEmpty());

    // The same node for whoever runs the tests: root opens it and finds no terminal.
    if (::geteuid() == 0) {
        EXPECT_EQ(CheckDeviceAccess(locked, true).result, DeviceAccessResult::NotSerialLine);
    } else {
        EXPECT_EQ(CheckDeviceAccess(locked, true).result, DeviceAccessResult::PermissionDenied);
    }
}

TEST(DeviceAccessTest, NamesTheProgramHoldingALine)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QString slave = QString::fromLocal8Bit(::ptsname(master));

    EXPECT_TRUE(FindPortHolders(slave).isEmpty()) << "nobody holds the line yet";

    QProcess holder;
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"), QStringLiteral("exec sleep 30 3<>\"$0\""), slave});
    ASSERT_TRUE(holder.waitForStarted());
    QList<PortHolder> holders;
    // The shell opens the line and then becomes sleep: wait for the second.
    auto settled = [&holders] {
        return holders.size() == 1 && holders.first().program == QLatin1String("sleep");
    };
    for (int tries = 0; tries < 500 && !settled(); ++tries) {
        holders = FindPortHolders(slave);
        if (!settled())
            QThread::msleep(10);
    }
    ASSERT_EQ(holders.size(), 1);
    EXPECT_EQ(holders.first().pid, holder.processId());
    EXPECT_EQ(holders.first().program, QStringLiteral("sleep"));
    EXPECT_EQ(CheckDeviceAccess(slave, true).holders.size(), 1);
    holder.kill();
    holder.waitForFinished();
    ::close(master);
}

} // namespace
