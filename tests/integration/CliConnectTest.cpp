// vexel-cli connect against the virtual printer over TCP and over a pseudo-terminal
// standing in for the serial and the USB device, and against a port that does not
// open: what it prints and the connect records it leaves in "PrtInfo.ini".
#include "SimProcess.h"

#include "base/IniStore.h"
#include "connect/ConnectRecords.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using namespace ConnectRecordKey;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Each test gets its own program folder, handed to the CLI through VEXEL_PROGRAM_DIR, so
// "PrtInfo.ini" is written there and read back by record().
class CliConnect : public ::testing::Test
{
protected:
    CliResult connect(const QString &port, const QString &model, QStringList env = {})
    {
        // env is taken by value, so appending the folder variable leaves the caller's list
        // unchanged.
        env << S("VEXEL_PROGRAM_DIR=") + programDir.path();
        return RunCli({S("--port"), port, S("--model"), model, S("connect")}, env);
    }
    QString record(const QString &section, const QString &key) const
    {
        return IniStore(programDir.filePath(S("PrtInfo.ini"))).readText(section, key);
    }

    QTemporaryDir programDir;
};

TEST_F(CliConnect, ReadsResolutionAndVersionAndRecordsTheConnection)
{
    struct Case {
        const char *model;
        const char *link; // "tcp", or the variable that points a device at the pseudo-terminal
        const char *port;
    };
    const Case cases[] = {
        {"VX-D200V", "tcp", nullptr},                             // key-number printer, 203 dpi
        {"VX-I650V", "VEXEL_COM1_DEVICE", "COM1,115200,n,8,1,n"}, // text printer, 300 dpi
        {"VX-D100T", "VEXEL_USB_DEVICE", "USB"},                  // no version probe
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const HouseModel *house = FindHouseModel(S(c.model));
        ASSERT_NE(house, nullptr);
        // A TCP case uses the simulator's network setting; the others start it on a
        // pseudo-terminal and point the named device variable at that path.
        const bool tcp = QLatin1String(c.link) == QLatin1String("tcp");
        SimProcess sim;
        const QStringList endpoint =
            tcp ? QStringList{S("--listen"), S("127.0.0.1:0")} : QStringList{S("--pty")};
        ASSERT_TRUE(sim.start(endpoint + QStringList{S("--model"), S(c.model), S("--quiet")}));
        const QString port = tcp ? sim.netSetting() : S(c.port);
        const QStringList env =
            tcp ? QStringList{} : QStringList{S(c.link) + QLatin1Char('=') + sim.ptyPath()};
        // What the printer itself says its firmware is, asked the way the connection asks.
        const CliResult asked =
            RunCli({S("--port"), port, S("getval"),
                    InModelList(S(c.model), ModelGroupVersionProbe()) ? S("printer_version") : S("version")},
                   env);
        ASSERT_EQ(asked.exitCode, 0) << qPrintable(asked.err);

        const CliResult r = connect(port, S(c.model), env);
        EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
        // For VX-D200V at 203 dpi the expected output is "resolution\t203\nversion\t" plus the
        // trimmed reply read above, then a newline.
        EXPECT_EQ(r.out, S("resolution\t") + QString::number(house->dpi) + S("\nversion\t") +
                             asked.out.trimmed() + QLatin1Char('\n'));
        EXPECT_EQ(record(OpenPortSection, OpenPortRes), Succ);
        EXPECT_EQ(record(OpenPortSection, OpenPortPrtPort), port);
        EXPECT_TRUE(record(OpenPortSection, OpenPortAfterInfo).startsWith(S("Dt:")));
        EXPECT_EQ(record(PrtNameSection, GetPrtNameRes), Succ);
        EXPECT_EQ(record(InfoSection, PrinterName), S(c.model));
        EXPECT_EQ(record(InfoSection, Dpi), QString::number(house->dpi));
        EXPECT_FALSE(record(InfoSection, DpiReadTime).isEmpty());
    }
}

TEST_F(CliConnect, APortThatDoesNotOpenLeavesOnlyTheFailedRecord)
{
    QTcpServer server; // a port nobody listens on once closed
    // Port 0 takes any free port; closing the server right after leaves that port with no
    // listener.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const QString dead = S("NET,127.0.0.1,") + QString::number(server.serverPort());
    server.close();
    struct Case {
        QString port;
        QStringList env;
    };
    const Case cases[] = {{dead, {}}, {S("USB"), {S("VEXEL_USB_DEVICE=/nonexistent/usb/lp0")}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        // Removes the records of the previous case so only this run's are checked.
        QFile::remove(programDir.filePath(S("PrtInfo.ini")));
        const CliResult r = connect(c.port, S("VX-D200V"), c.env);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty()) << qPrintable(r.out);
        IniStore records(programDir.filePath(S("PrtInfo.ini")));
        // A failed open leaves only the open-port section, with exactly these keys in this order.
        EXPECT_EQ(records.sections(), QStringList{OpenPortSection});
        EXPECT_EQ(records.keys(OpenPortSection), (QStringList{OpenPortBeforeInfo, OpenPortPrtPort,
                                                              OpenPortRes, OpenPortAfterInfo, OpenPortTime}));
        EXPECT_EQ(records.readText(OpenPortSection, OpenPortRes), Failed);
        EXPECT_EQ(records.readText(OpenPortSection, OpenPortPrtPort), c.port);
    }
}

} // namespace
