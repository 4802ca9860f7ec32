// vexel-cli rtc, rfid, var and display-language against the virtual printer of both
// generations: every write is visible on a later read, every refusal ends with its
// message, and a refused input sends nothing.
#include "SimProcess.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <memory>

namespace {

/// The computer's zone of these runs: eight hours east, whatever the machine says.
const QString TestZone = QStringLiteral("TZ=Asia/Shanghai");

class CliTools : public ::testing::Test
{
protected:
    // Replacing simProcess ends the previous model's SimProcess object, and a record named after
    // the model keeps each model's frames apart in a loop.
    void startSim(const char *model, const QStringList &extra = {})
    {
        // A fresh printer (and a fresh record) for every model.
        simProcess = std::make_unique<SimProcess>();
        record = dir.filePath(QString::fromLatin1(model) + QStringLiteral(".hex"));
        ASSERT_TRUE(sim().start(QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                            QStringLiteral("--model"), QString::fromLatin1(model),
                                            QStringLiteral("--record"), record, QStringLiteral("--quiet")} +
                                extra));
        m_model = QString::fromLatin1(model);
    }
    // Every command gets TestZone in its environment, so times are read in that zone whatever zone
    // the machine is set to.
    CliResult cli(const QStringList &args)
    {
        return RunCli(
            QStringList{QStringLiteral("--port"), sim().netSetting(), QStringLiteral("--model"), m_model} +
                args,
            {TestZone});
    }
    // Counts recorded frames, or 0 when no record can be opened; zero means nothing was sent.
    int frameCount() const
    {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }
    // Valid only after startSim() has created the process.
    SimProcess &sim() { return *simProcess; }
    static QString line(const CliResult &r) { return r.out.trimmed(); }

    QTemporaryDir dir;
    QString record;
    std::unique_ptr<SimProcess> simProcess;
    QString m_model;
};

/// The printer's clock as the CLI prints it, read in the test zone.
QDateTime printed(const QString &text)
{
    // fromString gives an invalid QDateTime when the text does not match the format; setTimeZone
    // then reads the same wall time in the test zone without moving it.
    QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    t.setTimeZone(QTimeZone("Asia/Shanghai"));
    return t;
}

} // namespace

TEST_F(CliTools, ClockIsSetAndReadBackOnBothGenerations)
{
    // Three models, each on a freshly started printer.
    for (const char *model : {"VX-D200V", "VX-I830R", "VX-D220T"}) {
        startSim(model);
        QElapsedTimer since;
        since.start();
        const CliResult set =
            cli({QStringLiteral("rtc"), QStringLiteral("set"), QStringLiteral("2024-01-01 08:00:00")});
        ASSERT_EQ(set.exitCode, 0) << model << set.err.toStdString();
        const CliResult get = cli({QStringLiteral("rtc"), QStringLiteral("get")});
        ASSERT_EQ(get.exitCode, 0) << model << get.err.toStdString();
        const QDateTime read = printed(line(get));
        ASSERT_TRUE(read.isValid()) << line(get).toStdString();
        const QDateTime written = printed(QStringLiteral("2024-01-01 08:00:00"));
        // The clock runs on between the two commands: never behind what was set, and
        // never ahead by more than the time the two commands took, within a second.
        EXPECT_GE(written.secsTo(read), 0) << model;
        // Whole seconds elapsed plus one: if the two commands took 2.4 s, elapsed() is 2400, so
        // the read may be at most 2 + 1 = 3 seconds ahead.
        EXPECT_LE(written.secsTo(read), since.elapsed() / 1000 + 1) << model;
    }
}

TEST_F(CliTools, KeyNumberPrinterGetsTheUnixTimeStampOfTheComputersZone)
{
    startSim("VX-D200V");
    ASSERT_EQ(
        cli({QStringLiteral("rtc"), QStringLiteral("set"), QStringLiteral("2024-01-01 08:00:00")}).exitCode,
        0);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 08:00:00 on 2024-01-01 in a zone eight hours east is 00:00:00 UTC, Unix time 1704067200,
    // which must appear as a whole recorded frame.
    EXPECT_TRUE(file.readAll().contains(
        (QByteArray("\x1b\x1c& V1 setval \"timestamp\" \"1704067200\"\r\n")).toHex()));
}

TEST_F(CliTools, RfidSettingsVariablesAndTagAreWrittenAndReadBack)
{
    startSim("VX-I830R");
    EXPECT_EQ(cli({QStringLiteral("rfid"), QStringLiteral("power"), QStringLiteral("27")}).exitCode, 0);
    // The power written with "power" is read back through "write-power".
    EXPECT_EQ(line(cli({QStringLiteral("rfid"), QStringLiteral("write-power")})), QStringLiteral("27"));
    EXPECT_EQ(cli({QStringLiteral("rfid"), QStringLiteral("offset"), QStringLiteral("-80")}).exitCode, 0);
    EXPECT_EQ(line(cli({QStringLiteral("rfid"), QStringLiteral("offset")})), QStringLiteral("-80"));
    const CliResult tag = cli({QStringLiteral("rfid"), QStringLiteral("read"), QStringLiteral("8")});
    EXPECT_EQ(tag.exitCode, 0) << tag.err.toStdString();
    // A read of 8 bytes prints two hex digits per byte, 16 characters.
    EXPECT_EQ(line(tag).size(), 16) << "eight bytes, two digits each";
    EXPECT_EQ(cli({QStringLiteral("rfid"), QStringLiteral("calibrate")}).exitCode, 0);

    EXPECT_EQ(
        cli({QStringLiteral("var"), QStringLiteral("set"), QStringLiteral("5"), QStringLiteral("Lot42b")})
            .exitCode,
        0);
    EXPECT_EQ(line(cli({QStringLiteral("var"), QStringLiteral("get"), QStringLiteral("5")})),
              QStringLiteral("Lot42b"));
}

// Both a key-number and a text model must still report language 7 after it is set.
TEST_F(CliTools, DisplayLanguageSurvivesTheRestartOnBothGenerations)
{
    for (const char *model : {"VX-D200V", "VX-D240T"}) {
        startSim(model);
        const CliResult set = cli({QStringLiteral("display-language"), QStringLiteral("7")});
        ASSERT_EQ(set.exitCode, 0) << model << set.err.toStdString();
        EXPECT_TRUE(line(cli({QStringLiteral("display-language")})).startsWith(QStringLiteral("7"))) << model;
    }
}

TEST_F(CliTools, RefusedInputEndsWithItsMessageAndSendsNothing)
{
    startSim("VX-I830R");
    // Each entry lies just past a value accepted in the other tests, or breaks a format: month 13,
    // offset -81 after -80, power 28 after 27, read of 7 after 8, a quote, 17 characters, variable
    // 6 after 5, language 99 after 7.
    const QList<QStringList> refused = {
        {QStringLiteral("rtc"), QStringLiteral("set"), QStringLiteral("2024-13-01 08:00:00")},
        {QStringLiteral("rfid"), QStringLiteral("offset"), QStringLiteral("-81")},
        {QStringLiteral("rfid"), QStringLiteral("power"), QStringLiteral("28")},
        {QStringLiteral("rfid"), QStringLiteral("read"), QStringLiteral("7")},
        {QStringLiteral("var"), QStringLiteral("set"), QStringLiteral("1"), QStringLiteral("a\"b")},
        {QStringLiteral("var"), QStringLiteral("set"), QStringLiteral("1"),
         QStringLiteral("0123456789abcdefg")},
        {QStringLiteral("var"), QStringLiteral("set"), QStringLiteral("6"), QStringLiteral("abc")},
        {QStringLiteral("display-language"), QStringLiteral("99")},
    };
    for (const QStringList &args : refused) {
        const CliResult r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.trimmed().isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
    }
    // A count of 0 over the whole loop shows every refusal happened before any frame, including
    // any first contact with the printer.
    EXPECT_EQ(frameCount(), 0) << "nothing reached the printer";
}

TEST_F(CliTools, WritesToASilentPrinterFailAndNameThePort)
{
    // The no-reply fault makes the printer take frames but never answer.
    startSim("VX-I830R", {QStringLiteral("--fault"), QStringLiteral("no-reply")});
    const QList<QStringList> writes = {
        {QStringLiteral("var"), QStringLiteral("set"), QStringLiteral("1"), QStringLiteral("abc")},
        {QStringLiteral("rfid"), QStringLiteral("offset"), QStringLiteral("10")},
        {QStringLiteral("display-language"), QStringLiteral("7")},
        {QStringLiteral("rtc"), QStringLiteral("set"), QStringLiteral("--now")},
    };
    for (const QStringList &args : writes) {
        const CliResult r = cli(args);
        EXPECT_EQ(r.exitCode, 1) << args.join(QLatin1Char(' ')).toStdString();
        // The error must name the port the CLI was given, here the simulator's netSetting().
        EXPECT_TRUE(r.err.contains(sim().netSetting())) << r.err.toStdString();
    }
}

TEST(CliOptions, SystemOptionsAreStoredWhereTheProgramReadsThem)
{
    QTemporaryDir appData;
    // Options are stored under LOCALAPPDATA, pointed at a temporary directory so the runs never
    // touch the user's own settings.
    const QStringList env{QStringLiteral("LOCALAPPDATA=") + appData.path() + QLatin1Char('/')};
    auto options = [&env](const QStringList &args) {
        return RunCli(QStringList{QStringLiteral("options")} + args, env);
    };

    EXPECT_EQ(options({QStringLiteral("set"), QStringLiteral("check-firmware-at-start"), QStringLiteral("1")})
                  .exitCode,
              0);
    EXPECT_EQ(options({QStringLiteral("get"), QStringLiteral("check-firmware-at-start")}).out.trimmed(),
              QStringLiteral("1"));
    // A value outside the option's list, an unknown option and a per-printer option given without
    // --model must each exit 2.
    const QList<QStringList> refused = {
        {QStringLiteral("set"), QStringLiteral("check-firmware-at-start"),
         QStringLiteral("7")}, // not in its list
        {QStringLiteral("set"), QStringLiteral("no-such-option"), QStringLiteral("1")},
        {QStringLiteral("set"), QStringLiteral("auto-language"),
         QStringLiteral("1")}, // per printer: needs --model
    };
    for (const QStringList &args : refused)
        EXPECT_EQ(options(args).exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(options({QStringLiteral("get"), QStringLiteral("check-firmware-at-start")}).out.trimmed(),
              QStringLiteral("1"))
        << "a refused value changes nothing";
}
