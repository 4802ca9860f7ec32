// The flight recorder and the support bundle of vexel-cli against the virtual printer:
// every frame of the runs in the recorder file in order, the Wi-Fi key written through
// the parameter path starred there and in the bundle, and one archive holding the
// named files.
#include "SimProcess.h"
#include "TraceDump.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QByteArray WifiKey = "Orchard-Key-77";

class CliFlightRecorder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        record = dir.filePath(S("frames.hex"));
        ASSERT_TRUE(sim.start({S("--model"), S("VX-M400T"), S("--record"), record, S("--quiet"),
                               S("--listen"), S("127.0.0.1:0")}));
    }

    /// The runs get a user data folder of their own, so the recorder holds only them.
    CliResult cli(const QStringList &args, const QString &port = {})
    {
        return RunCli(QStringList{S("--port"), port.isEmpty() ? sim.netSetting() : port, S("--model"),
                                  S("VX-M400T"), S("--lang"), S("1033")} +
                          args,
                      {S("LOCALAPPDATA=") + dir.filePath(S("appdata"))});
    }
    QString recorderFile() const
    {
        return dir.filePath(S("appdata/Vexel/UserData/FlightRecorder/FlightRecorder.log"));
    }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// The bytes of every record of one direction ("write" or "read"), in order.
    QByteArray recorded(const char *direction) const
    {
        const QString text = QString::fromUtf8(readAll(recorderFile()));
        static const QRegularExpression header(S("^\\S+ \\S+ \\S+ (write|read) \\d+ bytes$"),
                                               QRegularExpression::MultilineOption);
        QByteArray bytes;
        QList<QRegularExpressionMatch> heads;
        for (auto it = header.globalMatch(text); it.hasNext();)
            heads << it.next();
        for (qsizetype i = 0; i < heads.size(); ++i) {
            const qsizetype end = i + 1 < heads.size() ? heads.at(i + 1).capturedStart() : text.size();
            if (heads.at(i).captured(1) == QLatin1String(direction))
                bytes += DumpedBytes(text.mid(heads.at(i).capturedEnd(), end - heads.at(i).capturedEnd()));
        }
        return bytes;
    }
    /// What the printer received, frame after frame.
    QByteArray receivedByPrinter() const
    {
        QByteArray bytes;
        for (const QByteArray &line : readAll(record).split('\n'))
            bytes += QByteArray::fromHex(line);
        return bytes;
    }

    QTemporaryDir dir;
    QString record;
    SimProcess sim;
};

TEST_F(CliFlightRecorder, HoldsEveryFrameInOrderWithTheWifiKeyStarred)
{
    const CliResult read = cli({S("read-params")});
    ASSERT_EQ(read.exitCode, 0) << qPrintable(read.err);
    const CliResult written = cli({S("write-params"), S("txtWPWD=") + QString::fromLatin1(WifiKey)});
    ASSERT_EQ(written.exitCode, 0) << qPrintable(written.err);

    // The printer got the key; the recorder's writes are exactly what it got, key starred.
    const QByteArray received = receivedByPrinter();
    ASSERT_TRUE(received.contains("setval \"wlan_key\" \"" + WifiKey + "\""));
    QByteArray expected = received;
    expected.replace(WifiKey, QByteArray(WifiKey.size(), '*'));
    EXPECT_EQ(recorded("write"), expected);

    const QByteArray file = readAll(recorderFile());
    EXPECT_FALSE(file.contains(WifiKey));
    EXPECT_FALSE(DumpedBytes(QString::fromUtf8(file)).contains(WifiKey));
    // The replies are there too: the model's name the printer reported, from the read.
    EXPECT_TRUE(recorded("read").contains("VX-M400T"));
}

TEST_F(CliFlightRecorder, TheSupportBundleHoldsTheNamedFilesWithSecretsStarred)
{
    ASSERT_EQ(cli({S("write-params"), S("txtWPWD=") + QString::fromLatin1(WifiKey)}).exitCode, 0);
    // A settings file that keeps a key, as a station setup may.
    const QString settings = dir.filePath(S("appdata/Vexel/UserData/Station.ini"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Station]\r\nwlan_key=" + WifiKey + "\r\nWifiPassword=" + WifiKey + "\r\nDensity=12\r\n");
    }
    struct Case {
        const char *what;
        QString port;
        bool firmwareKnown; // asked of the printer
    } cases[] = {
        {"printer answering", sim.netSetting(), true},
        {"no printer", S("NET,127.0.0.1,1"), false},
    };
    for (const Case &c : cases) {
        const QString bundle = dir.filePath(S("bundle.tar.gz"));
        QFile::remove(bundle);
        const CliResult r = cli({S("support-bundle"), bundle}, c.port);
        ASSERT_EQ(r.exitCode, 0) << c.what << qPrintable(r.err);

        QProcess tar;
        tar.start(S("tar"), {S("-tzf"), bundle});
        ASSERT_TRUE(tar.waitForFinished(30000));
        ASSERT_EQ(tar.exitCode(), 0) << c.what;
        const QStringList names = QString::fromUtf8(tar.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const char *name : {"vexel-support/summary.txt", "vexel-support/recorder/FlightRecorder.log"})
            EXPECT_TRUE(names.contains(S(name))) << c.what << " " << name << qPrintable(names.join(S(" ")));
        EXPECT_EQ(
            names.filter(QRegularExpression(S("^vexel-support/settings/\\d-UserData/Station\\.ini$"))).size(),
            1)
            << qPrintable(names.join(S(" ")));

        QProcess unpack;
        unpack.start(S("tar"), {S("-xzOf"), bundle});
        ASSERT_TRUE(unpack.waitForFinished(30000));
        const QByteArray everything = unpack.readAllStandardOutput();
        EXPECT_FALSE(everything.contains(WifiKey)) << c.what;
        EXPECT_TRUE(everything.contains("wlan_key=****\r\n")) << c.what;
        EXPECT_TRUE(everything.contains("Density=12")) << c.what;
        for (const char *line : {"program: vexel-utility ", "qt: ", "model: VX-M400T", "firmware: "})
            EXPECT_TRUE(everything.contains(line)) << c.what << " " << line;
        EXPECT_EQ(!everything.contains("firmware: unknown"), c.firmwareKnown) << c.what;
        EXPECT_TRUE(everything.contains("port: " + c.port.toUtf8())) << c.what;
    }
    EXPECT_EQ(cli({S("support-bundle")}).exitCode, 2);
    EXPECT_EQ(cli({S("support-bundle"), dir.filePath(S("no/such/folder/b.tar.gz"))}).exitCode, 2);
}

} // namespace
