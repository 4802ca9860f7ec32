// vexel-cli in debug mode against the virtual printer: the Wi-Fi key and the PIN reach
// the printer and the caller, never the debug log or the trace on stderr.
#include "SimProcess.h"
#include "TraceDump.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// The fixture puts the debug marker files and the program folder in one temporary directory, and
// starts a TCP printer that records every frame it receives.
class CliSecrets : public ::testing::Test
{
protected:
    // The two empty marker files turn on debug mode without a prompt. The language files are
    // copied from the build folder so that the program, run from this folder, finds its texts.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Debug mode without a question: the marker file and the program folder's marker.
        const QDir root(dir.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("markers")) && root.mkpath(QStringLiteral("bin")));
        touch(markers() + QStringLiteral("dfile20190807083000.txt"));
        touch(program() + QStringLiteral("x20191107083000.txt"));
        const QDir bin(BinDir());
        for (const QString &name : bin.entryList({QStringLiteral("UtilityLanguage*.ini")}))
            ASSERT_TRUE(QFile::copy(bin.filePath(name), program() + name));
        record = dir.filePath(QStringLiteral("frames.hex"));
        ASSERT_TRUE(sim.start(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                          QStringLiteral("--record"), record, QStringLiteral("--quiet")}));
    }

    QString markers() const { return dir.path() + QStringLiteral("/markers/"); }
    QString program() const { return dir.path() + QStringLiteral("/bin/"); }
    // Opening for writing creates an empty file. A failure stops only this helper, with the path
    // named in the message.
    static void touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    }

    CliResult cli(const QStringList &args)
    {
        // The two directory variables point the program at the temporary folders. The Qt logging
        // rule enables the vexel.wire debug category, which produces the frame trace on stderr.
        return RunCli(QStringList{QStringLiteral("--port"), sim.netSetting()} + args,
                      {QStringLiteral("VEXEL_DEBUG_DIR=") + markers(),
                       QStringLiteral("VEXEL_PROGRAM_DIR=") + program(),
                       QStringLiteral("QT_LOGGING_RULES=vexel.wire.debug=true")});
    }

    /// Every debug log file the runs wrote, joined.
    QString debugLog() const
    {
        // The log folder's name is fixed beneath the marker folder. If nothing was written there,
        // the result is empty, and the assertion on "vexel.wire: write" below fails.
        const QDir logs(markers() + QStringLiteral("Base_Vexel_20191110_084601/Log/DebugLog"));
        QString text;
        for (const QString &name : logs.entryList({QStringLiteral("logfile*.log")})) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QTemporaryDir dir;
    QString record;
    SimProcess sim;
};

} // namespace

TEST_F(CliSecrets, KeysAndPinsStayOutOfTheDebugLog)
{
    const QString wifiKey = QStringLiteral("Garden-Key-42");
    const QString pin = QStringLiteral("7391");
    struct Run {
        QStringList args;
        QString printed; // what the caller asked to see
    };
    // The secrets pass through text frames, key-number frames and quick timing. A write prints
    // nothing, and a read prints exactly the secret.
    const QList<Run> runs = {
        {{QStringLiteral("setval"), QStringLiteral("wlan_key"), wifiKey, QStringLiteral("--exact")}, {}},
        {{QStringLiteral("getval"), QStringLiteral("wlan_key")}, wifiKey},
        {{QStringLiteral("setval"), QStringLiteral("bt_pwd"), pin, QStringLiteral("--exact")}, {}},
        {{QStringLiteral("getval"), QStringLiteral("bt_pwd")}, pin},
        {{QStringLiteral("setkey"), QStringLiteral("125"), QStringLiteral("text"), wifiKey}, {}},
        {{QStringLiteral("getkey"), QStringLiteral("125"), QStringLiteral("text")}, wifiKey},
        // Quick reply timing reads through its own call of the transport.
        {{QStringLiteral("--quick"), QStringLiteral("getval"), QStringLiteral("wlan_key")}, wifiKey},
        {{QStringLiteral("--quick"), QStringLiteral("getkey"), QStringLiteral("125"), QStringLiteral("text")}, wifiKey},
    };
    for (const Run &run : runs) {
        const CliResult r = cli(run.args);
        ASSERT_EQ(r.exitCode, 0) << qPrintable(run.args.join(QLatin1Char(' '))) << r.err.toStdString();
        EXPECT_EQ(r.out.trimmed(), run.printed) << qPrintable(run.args.join(QLatin1Char(' ')));
        // Stderr must hold neither secret, whether as plain text or inside the hex columns of the
        // trace, which DumpedBytes turns back into bytes.
        for (const QString &secret : {wifiKey, pin}) {
            EXPECT_FALSE(r.err.contains(secret)) << "the trace on stderr: " << r.err.toStdString();
            EXPECT_FALSE(DumpedBytes(r.err).contains(secret.toLatin1())) << r.err.toStdString();
        }
    }

    // The printer got both in clear.
    QFile frames(record);
    ASSERT_TRUE(frames.open(QIODevice::ReadOnly));
    const QByteArray recorded = frames.readAll();
    // The record stores frames as hex, so the secrets are searched for in their hex form.
    EXPECT_TRUE(recorded.contains(wifiKey.toLatin1().toHex()));
    EXPECT_TRUE(recorded.contains(pin.toLatin1().toHex()));

    const QString log = debugLog();
    // This guard keeps the absence checks below from passing on an empty log.
    ASSERT_TRUE(log.contains(QStringLiteral("vexel.wire: write")))
        << "the runs wrote their frames to the log";
    // The Wi-Fi key's write is logged with asterisks in place of the value, while the rest of the
    // frame stays readable.
    EXPECT_TRUE(DumpedBytes(log).contains("setval \"wlan_key\" \"*************\"")) << qPrintable(log);
    for (const QString &secret : {wifiKey, pin}) {
        EXPECT_FALSE(log.contains(secret)) << qPrintable(log);
        EXPECT_FALSE(DumpedBytes(log).contains(secret.toLatin1())) << "in the hex columns";
    }
}
