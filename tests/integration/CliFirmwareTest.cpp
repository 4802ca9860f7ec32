// vexel-cli firmware and switch-test against the virtual printer: an update reports
// the printer's old and new version, an image for another model needs --force, each
// refusal of the printer ends with exit 1 and its message, the boot environment
// arrives with the entered text completing env.txt, and the test program is started.
#include "SimProcess.h"
#include "SimServer.h"

#include "firmware/FirmwareImageHeader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using vexel::sim::SimFault;
using vexel::sim::VirtualPrinter;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

class CliFirmwareTest : public ::testing::Test
{
protected:
    // Every test runs against a generation 2 VX-I400T over TCP, and the reboot delay is set on the
    // printer before any CLI run.
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.generation = 2;
        config.model = "VX-I400T";
        sim = std::make_unique<vexel::sim::SimServer>(config);
        ASSERT_TRUE(sim->start());
        sim->withPrinter([](VirtualPrinter &p) { p.setRebootDelay(300); });
    }
    void TearDown() override { sim->stop(); }

    CliResult cli(const QStringList &args, const QStringList &env = {})
    {
        // Each run uses --quick on the simulator's TCP port, with a bound of 90000 passed to
        // RunCli.
        return RunCli(QStringList{S("--model"), S("VX-I400T"), S("--quick"), S("--port"),
                                  QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort())} +
                          args,
                      env, 90000);
    }
    QString image(const char *model, const char *version)
    {
        // Writes a 30000-byte body behind the header MakeFirmwareImage builds for the model and
        // version. Each call writes the same fw.img, so it replaces the last image.
        const QString path = dir.filePath(S("fw.img"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(MakeFirmwareImage(S(model), S(version), QByteArray(30000, 'f')));
        return path;
    }

    std::unique_ptr<vexel::sim::SimServer> sim;
    QTemporaryDir dir;
};

} // namespace

TEST_F(CliFirmwareTest, UpdateReportsOldAndNewVersion)
{
    const CliResult run = cli({S("firmware"), S("update"), image("VX-I400T", "5.09")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(S("30076"))) << "the image's size is said first: " << run.err.toStdString();
    // The version row holds the old and new versions separated by a tab. 1.4.2 is what the
    // simulator reports before the update, and 5.09 is the image's version.
    EXPECT_EQ(TabSeparatedRows(run.out).value(S("version")), S("1.4.2\t5.09")) << run.out.toStdString();
    EXPECT_EQ(sim->value("version"), QByteArray("5.09"));
}

TEST_F(CliFirmwareTest, ImageForAnotherModelNeedsForce)
{
    // A model mismatch is bad input: it exits 2 and is caught before any frame is sent.
    const CliResult refused = cli({S("firmware"), S("update"), image("VX-M400T", "2.40")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(S("VX-M400T"))) << refused.err.toStdString();
    EXPECT_TRUE(sim->recordedFrames().isEmpty());
    // Forced, it goes out and the printer itself refuses it.
    const CliResult forced = cli({S("firmware"), S("update"), image("VX-M400T", "2.40"), S("--force")});
    EXPECT_EQ(forced.exitCode, 1) << forced.err.toStdString();
    EXPECT_FALSE(sim->recordedFrames().isEmpty());
}

TEST_F(CliFirmwareTest, PrinterRefusalsEndWithExitOneAndTheirMessage)
{
    const struct {
        SimFault fault;
        const char *message;
    } cases[] = {
        {SimFault::of(SimFault::Mode::RefuseStart), "(ERRNO:03)"},
        {SimFault::of(SimFault::Mode::BadChecksum), "error code 3"},
    };
    // Each case replaces the fault of the one before. The printer's refusal message must reach
    // stderr, and the version must stay unchanged.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        sim->setFault(c.fault);
        const CliResult run = cli({S("firmware"), S("update"), image("VX-I400T", "5.09")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(S(c.message))) << run.err.toStdString();
        EXPECT_NE(sim->value("version"), QByteArray("5.09"));
    }
}

TEST_F(CliFirmwareTest, EnvironmentAndTestProgram)
{
    // The environment file lives in the program folder (the tests' own, with its language files).
    QTemporaryDir program;
    // Links every file of the shared program folder into a fresh one, so the env.txt written here
    // affects no other test.
    const QDir shared(qEnvironmentVariable("VEXEL_PROGRAM_DIR"));
    for (const QString &name : shared.entryList(QDir::Files))
        QFile::link(shared.filePath(name), QDir(program.path()).filePath(name));
    QFile envFile(QDir(program.path()).filePath(S("env.txt")));
    ASSERT_TRUE(envFile.open(QIODevice::WriteOnly));
    // serial= has no value, and the text given to firmware env fills it.
    envFile.write("a=1\nserial=\n");
    envFile.close();
    const QStringList env{S("VEXEL_PROGRAM_DIR=") + program.path()};

    const CliResult written = cli({S("firmware"), S("env"), S("123")}, env);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    const QByteArrayList kept =
        sim->withPrinter([](VirtualPrinter &p) { return p.firmware().environment(); });
    // The printer receives the lines of env.txt with serial completed as serial=123 and a=1
    // unchanged.
    EXPECT_EQ(kept, (QByteArrayList{"a=1", "serial=123"}));

    // 70000 digits are refused as bad input with exit 2.
    const CliResult tooLong = cli({S("firmware"), S("env"), QString(70000, QLatin1Char('9'))}, env);
    EXPECT_EQ(tooLong.exitCode, 2);

    const CliResult test = cli({S("switch-test")});
    EXPECT_EQ(test.exitCode, 0) << test.err.toStdString();
    const QList<QByteArrayList> actions = sim->actions();
    // switch-test must leave a switch_test action on the printer.
    EXPECT_TRUE(actions.contains(QByteArrayList{"switch_test"}));
}
