// vexel-cli console against the virtual printer.
#include "SimProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The dpi request frame as comma-separated hex bytes, the form passed to --hex.
const QString DpiFrameHex = QString::fromLatin1(QByteArray("\x1b\x1c& V1 getval \"dpi\"\r\n").toHex(','));
}

TEST(CliConsole, SendsHexOnceOrInACycleAndPrintsRepliesInHex)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("frames.hex"));
    SimProcess sim;
    ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--record"),
                           record, QStringLiteral("--quiet")}));
    const QStringList port{QStringLiteral("--port"), sim.netSetting(), QStringLiteral("console")};

    CliResult once = RunCli(port + QStringList{QStringLiteral("--hex"), DpiFrameHex, QStringLiteral("--read"),
                                               QStringLiteral("16")});
    EXPECT_EQ(once.exitCode, 0) << once.err.toStdString();
    // The reply is printed as space-separated hex bytes.
    EXPECT_EQ(once.out.trimmed(), QStringLiteral("32 30 33"));

    CliResult cycle = RunCli(port + QStringList{QStringLiteral("--hex"), DpiFrameHex, QStringLiteral("--read"),
                                                QStringLiteral("3"), QStringLiteral("--repeat"), QStringLiteral("3"),
                                                QStringLiteral("--interval"), QStringLiteral("100")});
    EXPECT_EQ(cycle.exitCode, 0) << cycle.err.toStdString();
    // Three repeats give one output line each.
    EXPECT_EQ(cycle.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);

    QFile frames(record);
    ASSERT_TRUE(frames.open(QIODevice::ReadOnly));
    // The number of newline-ended lines in the record before the bad send; the same count
    // afterwards means nothing was written.
    const int sentBefore = int(frames.readAll().count('\n'));
    // "G" is not a hex digit, so the CLI refuses the input with exit code 2 before sending.
    CliResult bad = RunCli(port + QStringList{QStringLiteral("--hex"), QStringLiteral("1B G1")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("Command Error!")));
    frames.seek(0);
    EXPECT_EQ(int(frames.readAll().count('\n')), sentBefore) << "nothing was sent";
}
