// vexel-cli against the virtual printer over TCP and a pseudo-terminal.
#include "SimProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A missing file yields an empty list. BadInputIsRefusedBeforeAnythingIsSent relies on this to
// mean "nothing was sent".
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The printer here runs without --model, and cli passes only the port, so each test uses the
// program's default model unless its arguments name one.
class CliAgainstSim : public ::testing::Test
{
protected:
    void startSim(const QStringList &extra = {})
    {
        ASSERT_TRUE(dir.isValid());
        record = dir.filePath(QStringLiteral("frames.hex"));
        // Extra options are appended after the fixed ones, which lets tests add a generation or a
        // fault.
        ASSERT_TRUE(sim.start(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                          QStringLiteral("--record"), record, QStringLiteral("--quiet")}
                              + extra));
    }
    CliResult cli(const QStringList &args)
    {
        return RunCli(QStringList{QStringLiteral("--port"), sim.netSetting()} + args);
    }

    QTemporaryDir dir;
    QString record;
    SimProcess sim;
};

} // namespace

TEST_F(CliAgainstSim, ReadsWritesAndRunsActionsByName)
{
    startSim();
    CliResult r = cli({QStringLiteral("getval"), QStringLiteral("dpi")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("203"));

    EXPECT_EQ(cli({QStringLiteral("setval"), QStringLiteral("buzzer"), QStringLiteral("OFF")}).exitCode, 0);
    // The value is written in upper case and read back as the printer reports it, in lower case.
    EXPECT_EQ(cli({QStringLiteral("getval"), QStringLiteral("buzzer")}).out.trimmed(), QStringLiteral("off"));
    // With --exact, "ACME Lab" is sent as given and reads back unchanged.
    EXPECT_EQ(cli({QStringLiteral("setval"), QStringLiteral("company"), QStringLiteral("ACME Lab"),
                   QStringLiteral("--exact")})
                  .exitCode,
              0);
    EXPECT_EQ(cli({QStringLiteral("getval"), QStringLiteral("company")}).out.trimmed(), QStringLiteral("ACME Lab"));

    EXPECT_EQ(cli({QStringLiteral("do"), QStringLiteral("calibrate_sensor")}).exitCode, 0);
    const QStringList frames = readLines(record);
    ASSERT_FALSE(frames.isEmpty());
    // The last recorded frame must be the whole `do` frame byte for byte: the ESC FS prefix, "&
    // V1", the quoted action name and CR LF. The record holds it as hex with no separators.
    EXPECT_EQ(frames.last(), QString::fromLatin1(QByteArray("\x1b\x1c& V1 do \"calibrate_sensor\"\r\n").toHex()));
}

TEST_F(CliAgainstSim, KeyNumberFramesRoundTripEveryKind)
{
    // Generation 1 makes the printer answer key-number frames.
    startSim({QStringLiteral("--generation"), QStringLiteral("1")});
    struct Case {
        const char *number;
        const char *kind;
        const char *value;
        const char *shown;
    };
    // Every kind is written and read back. A `block` is written as plain hex but shown as spaced
    // hex bytes.
    const Case cases[] = {{"203", "byte", "12", "12"},
                          {"202", "word", "513", "513"},
                          {"108", "dword", "115200", "115200"},
                          {"104", "text", "Lab printer", "Lab printer"},
                          {"101", "block", "C0A80021", "C0 A8 00 21"}};
    for (const Case &c : cases) {
        const QString number = QString::fromLatin1(c.number), kind = QString::fromLatin1(c.kind);
        CliResult set = cli({QStringLiteral("setkey"), number, kind, QString::fromLatin1(c.value)});
        EXPECT_EQ(set.exitCode, 0) << c.number << set.err.toStdString();
        CliResult get = cli({QStringLiteral("getkey"), number, kind});
        EXPECT_EQ(get.exitCode, 0) << c.number << get.err.toStdString();
        EXPECT_EQ(get.out.trimmed(), QString::fromLatin1(c.shown)) << c.number;
    }
    // Key 253 was never written in this test, yet reads 203: the printer's own resolution.
    CliResult dpi = cli({QStringLiteral("getkey"), QStringLiteral("253"), QStringLiteral("word")});
    EXPECT_EQ(dpi.out.trimmed(), QStringLiteral("203"));
}

TEST_F(CliAgainstSim, ProbeTellsTheGenerations)
{
    // Each generation gets its own printer with no record file, and `probe` prints the generation
    // it finds.
    for (const char *generation : {"1", "2"}) {
        SimProcess one;
        ASSERT_TRUE(one.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--generation"),
                               QString::fromLatin1(generation), QStringLiteral("--quiet")}));
        CliResult r = RunCli({QStringLiteral("--port"), one.netSetting(), QStringLiteral("--model"),
                              QStringLiteral("VX-D200V"), QStringLiteral("probe")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.trimmed(), QString::fromLatin1(generation));
    }
}

TEST_F(CliAgainstSim, RawSendsBytesAndShowsTheReplyInHex)
{
    startSim();
    const QString getDpi = QString::fromLatin1(QByteArray("\x1b\x1c& V1 getval \"dpi\"\r\n").toHex(' '));
    // `raw` takes the frame as spaced hex, and --read 3 keeps three reply bytes. The reply "203"
    // in ASCII is 0x32 0x30 0x33, printed as "32 30 33".
    CliResult r = cli({QStringLiteral("raw"), getDpi, QStringLiteral("--read"), QStringLiteral("3")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("32 30 33"));
}

TEST_F(CliAgainstSim, BadInputIsRefusedBeforeAnythingIsSent)
{
    startSim();
    // Every case is malformed: an unknown name, a byte value of 256 (one past 255), an unknown
    // kind, an odd-length hex string, non-hex digits and an unknown command. Each must end with
    // exit 2 and a message on stderr.
    const QStringList bad[] = {
        {QStringLiteral("getval"), QStringLiteral("no_such_key")},
        {QStringLiteral("setkey"), QStringLiteral("203"), QStringLiteral("byte"), QStringLiteral("256")},
        {QStringLiteral("setkey"), QStringLiteral("70000"), QStringLiteral("word"), QStringLiteral("1")},
        {QStringLiteral("getkey"), QStringLiteral("203"), QStringLiteral("nibble")},
        {QStringLiteral("raw"), QStringLiteral("1B 1C 2")},
        {QStringLiteral("raw"), QStringLiteral("1B zz")},
        {QStringLiteral("frobnicate")},
    };
    for (const QStringList &args : bad) {
        CliResult r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
    // Malformed port settings are refused with exit 2 before any port is opened.
    for (const char *port : {"NET,1.2.3", "COM1,9600,q", "LPT9", "SERIAL"}) {
        CliResult r = RunCli({QStringLiteral("--port"), QString::fromLatin1(port), QStringLiteral("getval"),
                              QStringLiteral("dpi")});
        EXPECT_EQ(r.exitCode, 2) << port;
    }
    // An empty record after all these runs shows that no refused command put a frame on the wire.
    EXPECT_TRUE(readLines(record).isEmpty());
}

TEST_F(CliAgainstSim, FaultsGiveAClearErrorAndExitOne)
{
    struct Case {
        const char *fault;
        QStringList args;
    };
    // Each fault runs on a fresh printer. The program must end on its own (`finished`), with exit
    // 1 and a non-empty message, for a silent, slow, short, garbled or dropped reply alike.
    const Case cases[] = {
        {"no-reply", {QStringLiteral("getval"), QStringLiteral("dpi")}},
        {"delay:3000", {QStringLiteral("getval"), QStringLiteral("dpi")}},
        {"short", {QStringLiteral("getkey"), QStringLiteral("253"), QStringLiteral("word")}},
        {"garbage", {QStringLiteral("--model"), QStringLiteral("VX-D200V"), QStringLiteral("probe")}},
        {"disconnect-after:5", {QStringLiteral("getval"), QStringLiteral("dpi")}},
    };
    for (const Case &c : cases) {
        SimProcess faulty;
        ASSERT_TRUE(faulty.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--fault"),
                                  QString::fromLatin1(c.fault), QStringLiteral("--quiet")}));
        CliResult r = RunCli(QStringList{QStringLiteral("--port"), faulty.netSetting()} + c.args);
        EXPECT_TRUE(r.finished) << c.fault;
        EXPECT_EQ(r.exitCode, 1) << c.fault << " out: " << r.out.toStdString();
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << c.fault;
    }
}

TEST(CliPorts, APortThatDoesNotOpenIsExitOneWithTheOpenError)
{
    // The setting is well formed but nothing listens on port 1, so this is an open failure with
    // exit 1, not bad input with exit 2.
    CliResult r = RunCli({QStringLiteral("--port"), QStringLiteral("NET,127.0.0.1,1"), QStringLiteral("getval"),
                          QStringLiteral("dpi")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("open the port"))) << r.err.toStdString();
}

TEST(CliOverPty, SerialAndUsbSettingsReachThePrinterThroughTheirDevicePaths)
{
    SimProcess sim;
    // One pseudo-terminal printer serves both cases, since each port setting is redirected to the
    // same device path by its own environment variable.
    ASSERT_TRUE(sim.start({QStringLiteral("--pty"), QStringLiteral("--quiet")}));
    struct Case {
        const char *port;
        const char *envName;
    };
    const Case cases[] = {{"COM1,115200,n,8,1,n", "VEXEL_COM1_DEVICE"}, {"USB", "VEXEL_USB_DEVICE"}};
    for (const Case &c : cases) {
        CliResult r = RunCli({QStringLiteral("--port"), QString::fromLatin1(c.port), QStringLiteral("getval"),
                              QStringLiteral("dpi")},
                             {QString::fromLatin1(c.envName) + QLatin1Char('=') + sim.ptyPath()});
        EXPECT_EQ(r.exitCode, 0) << c.port << r.err.toStdString();
        EXPECT_EQ(r.out.trimmed(), QStringLiteral("203")) << c.port;
    }
}
