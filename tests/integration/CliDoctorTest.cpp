// vexel-cli doctor: why a port does not open, in words a user can act on, and the baud
// rate a serial printer answers at, found by a sweep.
#include "SimProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

/// A TCP port on 127.0.0.1 that nothing listens on (bound, then let go).
quint16 ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

/// A pseudo-terminal with nobody at the printer's end.
class SilentLine
{
public:
    SilentLine()
    {
        // O_NOCTTY keeps the new terminal from becoming this process's controlling terminal. The
        // slave path is taken only after grantpt and unlockpt succeed, so any failure leaves
        // path() empty, which the tests assert against.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~SilentLine()
    {
        // The master stays open for the object's whole life and is never read or written, so
        // whatever opens the slave path finds a line on which nothing answers.
        if (m_master >= 0)
            ::close(m_master);
    }
    QString path() const { return m_path; }

private:
    int m_master = -1;
    QString m_path;
};

// Runs the doctor with a fixed --lang so the English phrases below match. A non-empty comDevice is
// passed as VEXEL_COM1_DEVICE, so the COM1 setting opens that path.
CliResult Doctor(const QString &port, const QString &comDevice = {})
{
    QStringList env;
    if (!comDevice.isEmpty())
        env << S("VEXEL_COM1_DEVICE=") + comDevice;
    return RunCli({S("--port"), port, S("--lang"), S("1033"), S("doctor")}, env);
}

TEST(CliDoctor, SaysWhyAPortDoesNotOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const quint16 closed = ClosedPort();
    const QString plainFile = dir.filePath(S("notATerminal"));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Exit 1 is expected where the setting parses but the port cannot be opened, and exit 2 for
    // text that is no port setting at all. An empty said list checks only the exit code.
    struct Case {
        const char *what;
        QString port;
        QString comDevice;
        int exitCode;
        QStringList said;
    } cases[] = {
        {"closed TCP port",
         S("NET,127.0.0.1,%1").arg(closed),
         {},
         1,
         {S("127.0.0.1:%1 refused the connection").arg(closed), S("port number")}},
        {"missing serial device",
         S("COM1,9600,n,8,1,n"),
         dir.filePath(S("ttyGone")),
         1,
         {S("there is no device ") + dir.filePath(S("ttyGone")), S("plugged in")}},
        {"not a serial line", S("COM1,9600,n,8,1,n"), plainFile, 1, {S("is not a serial line")}},
        {"not a port setting", S("PARALLEL9"), {}, 2, {}},
    };
    for (const Case &c : cases) {
        const CliResult r = Doctor(c.port, c.comDevice);
        ASSERT_TRUE(r.finished) << c.what;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << "\n" << qPrintable(r.out + r.err);
        for (const QString &words : c.said)
            EXPECT_TRUE(r.out.contains(words)) << c.what << ": " << qPrintable(words) << "\n"
                                               << qPrintable(r.out);
    }
}

TEST(CliDoctor, NamesTheProgramHoldingTheLine)
{
    SilentLine line;
    ASSERT_FALSE(line.path().isEmpty());
    QProcess holder;
    // The script's "$0" is the line path given after it. 3<> opens it read-write on descriptor 3,
    // and exec replaces the shell with sleep, which keeps that descriptor.
    holder.start(S("sh"), {S("-c"), S("exec sleep 60 3<>\"$0\""), line.path()});
    ASSERT_TRUE(holder.waitForStarted());
    // The shell opens the line, then becomes sleep.
    const QString fdLink = S("/proc/%1/fd/3").arg(holder.processId());
    const QString comm = S("/proc/%1/comm").arg(holder.processId());
    // Polls /proc, up to 500 times at 10 ms apart, until descriptor 3 points at the line and the
    // process is named sleep. Only then does the doctor see sleep rather than the shell as the
    // holder.
    auto held = [&] {
        QFile name(comm);
        return QFile::symLinkTarget(fdLink) == line.path() && name.open(QIODevice::ReadOnly) &&
               name.readAll().trimmed() == "sleep";
    };
    for (int tries = 0; tries < 500 && !held(); ++tries)
        QThread::msleep(10);
    ASSERT_TRUE(held());

    const CliResult r = Doctor(S("COM1,9600,n,8,1,n"), line.path());
    EXPECT_EQ(r.exitCode, 1) << qPrintable(r.out + r.err);
    EXPECT_TRUE(r.out.contains(S("sleep (pid %1)").arg(holder.processId()))) << qPrintable(r.out);
    // Nobody answers on the line, at any of the usual speeds.
    EXPECT_TRUE(r.out.contains(S("no printer answered at 9600, 19200, 38400, 57600, 115200 baud")))
        << qPrintable(r.out);
    // Kill and reap the holder, so no sleep outlives the test and keeps the line open.
    holder.kill();
    holder.waitForFinished();
}

TEST(CliDoctor, FindsASerialPrintersBaudRate)
{
    SimProcess sim;
    ASSERT_TRUE(sim.start({S("--pty"), S("--baud"), S("9600"), S("--quiet")}));
    // Asked at 115200 first (the setting's own speed), the printer stays silent.
    const CliResult r = Doctor(S("COM1,115200,n,8,1,n"), sim.ptyPath());
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.out + r.err);
    EXPECT_TRUE(r.out.contains(S("the printer answers at 9600 baud; use the setting COM1,9600,n,8,1,n")))
        << qPrintable(r.out);
}

TEST(CliDoctor, PermissionDeniedNamesTheGroupsAndTheRule)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens every node; the doctor's reading of the bits is tested for another user";
    QTemporaryDir dir;
    const QString locked = dir.filePath(S("ttyLocked"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Mode 0000 makes the open fail with permission denied for any user but root, and the skip
    // above excludes root.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0000), 0);
    const CliResult r = Doctor(S("COM1,9600,n,8,1,n"), locked);
    EXPECT_EQ(r.exitCode, 1);
    for (const char *words : {"permission denied on", "are in the groups", "60-vexel-printers.rules"})
        EXPECT_TRUE(r.out.contains(S(words))) << words << "\n" << qPrintable(r.out);
}

} // namespace
