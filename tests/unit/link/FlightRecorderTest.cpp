// The flight recorder: every frame of a port in order, secrets starred, two files that
// take turns, and a recorder that cannot write goes quiet without failing an exchange.
#include "ScriptedLink.h"
#include "TraceDump.h"

#include "base/StoreProblems.h"
#include "link/FlightRecorder.h"
#include "link/WireSecrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class FlightRecorderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(PrinterCreator(&handle, QString::fromLatin1(TransportModelId)), TransportOk);
    }
    void TearDown() override
    {
        PrinterDestroy(&handle);
        StopFlightRecorder();
        SetStoreProblemHandler({});
        ForgetSeenSecrets();
    }

    void start(qint64 limit = 1024 * 1024) { StartFlightRecorder({dir.path(), limit, 1024}); }
    /// One exchange: the frame written, the reply read back.
    void exchange(const QByteArray &frame, const QByteArray &reply)
    {
        link.reply(reply);
        ASSERT_EQ(WriteData(handle, frame.constData(), int(frame.size())), TransportOk);
        char buffer[256];
        int count = 0;
        ASSERT_EQ(ReadData(handle, buffer, sizeof buffer, &count), TransportOk);
    }
    QString recorded(const char *name = FlightRecordFileName) const
    {
        QFile file(QDir(dir.path()).filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir dir;
    ScriptedLink link;
    TransportHandle handle = nullptr;
};

TEST_F(FlightRecorderTest, KeepsEveryFrameInOrderWithSecretsStarred)
{
    start();
    const QByteArray key = "Orchard-Key-77";
    ASSERT_EQ(PortOpen(handle, QStringLiteral("SCRIPT")), TransportOk);
    exchange("setval \"wlan_key\" \"" + key + "\"\r\n", "ok\r\n");
    exchange("getval \"wlan_key\"\r\n", "\"" + key + "\"\r\n");
    exchange("getval \"dpi\"\r\n", "\"203\"\r\n");
    ASSERT_EQ(PortClose(handle), TransportOk); // the close writes what is gathered

    // The printer got the key in clear; the record never has it, in text or in hex.
    EXPECT_TRUE(link.state().written.first().contains(key));
    const QString text = recorded();
    const QByteArray bytes = DumpedBytes(text);
    EXPECT_FALSE(text.contains(QLatin1String(key))) << qPrintable(text);
    EXPECT_FALSE(bytes.contains(key));
    EXPECT_FALSE(bytes.contains(key.toHex()));

    // Every frame in order; a reply to a request that carries a secret shows as stars whole.
    const QByteArray stars(key.size(), '*');
    EXPECT_EQ(bytes, "setval \"wlan_key\" \"" + stars + "\"\r\n" + "****" + "getval \"wlan_key\"\r\n" +
                         QByteArray(key.size() + 4, '*') + "getval \"dpi\"\r\n" + "\"203\"\r\n");
    for (const char *line :
         {"SCRIPT opened", "SCRIPT write 36 bytes", "SCRIPT read 4 bytes", "SCRIPT closed"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << qPrintable(text);
}

TEST_F(FlightRecorderTest, TwoFilesTakeTurnsWithinTheirLimit)
{
    const qint64 limit = 8 * 1024;
    start(limit);
    ASSERT_EQ(PortOpen(handle, QStringLiteral("SCRIPT")), TransportOk);
    for (int i = 0; i < 400; ++i) {
        exchange(QByteArray("getval \"serial_number\" ") + QByteArray::number(i) + "\r\n", "\"SN-0001\"\r\n");
        FlushFlightRecorder(); // as each port close does
    }
    PortClose(handle);
    const QFileInfo current(QDir(dir.path()).filePath(QLatin1String(FlightRecordFileName)));
    const QFileInfo old(QDir(dir.path()).filePath(QLatin1String(FlightRecordOldFileName)));
    ASSERT_TRUE(current.exists() && old.exists());
    EXPECT_LE(current.size(), limit);
    EXPECT_LE(old.size(), limit);
    // The newest frames are in the current file, the ones just before in the old one.
    EXPECT_TRUE(DumpedBytes(recorded()).contains("serial_number\" 399"));
    EXPECT_FALSE(DumpedBytes(recorded(FlightRecordOldFileName)).contains("serial_number\" 0\r"));
    EXPECT_EQ(FlightRecordFiles(dir.path()), (QStringList{old.filePath(), current.filePath()}));
}

TEST_F(FlightRecorderTest, AFolderItCannotWriteStopsRecordingNotTheExchange)
{
    // A plain file where the folder should be: nothing can be created under it.
    const QString blocked = QDir(dir.path()).filePath(QStringLiteral("blocked"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QList<StoreProblem> problems;
    SetStoreProblemHandler([&problems](const StoreProblem &p) { problems.append(p); });
    StartFlightRecorder({blocked + QStringLiteral("/recorder"), 1024 * 1024, 1024});
    ASSERT_EQ(PortOpen(handle, QStringLiteral("SCRIPT")), TransportOk);
    for (int i = 0; i < 3; ++i) {
        exchange("getval \"dpi\"\r\n", "\"203\"\r\n");
        FlushFlightRecorder();
    }
    EXPECT_EQ(PortClose(handle), TransportOk);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().kind, StoreProblem::Kind::RecordStopped);
    EXPECT_TRUE(problems.first().path.startsWith(blocked));
}

} // namespace
