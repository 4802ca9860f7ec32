// vexel-cli files against the virtual printer over TCP and a pseudo-terminal, on both
// generations: downloads of every kind arrive byte for byte and show in the list;
// print and delete are judged by what the printer then holds; bad input sends nothing;
// a silent printer and Ctrl-C end with exit 1.
#include "ScratchFolder.h"
#include "SimProcess.h"
#include "SimServer.h"
#include "TestPattern.h"

#include "files/MonoBitmap.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <pty.h>
#include <signal.h>
#include <unistd.h>

namespace
{

using vexel::sim::SimFault;
using vexel::sim::VirtualPrinter;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Every data block in these tests comes from this one call with fixed arguments, so only the size
// differs between them.
QByteArray pattern(int size)
{
    return TestPattern(size, 37, 7);
}

// One link under test: generation 1 or 2 picks the model and its frame style, and pty picks a
// pseudo-terminal instead of TCP.
struct Link {
    int generation;
    bool pty;
};

class CliFilesTest : public ::testing::TestWithParam<Link>
{
protected:
    // Each test gets a fresh simulated printer built from its parameters, so files stored by one
    // test never reach another.
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.generation = GetParam().generation;
        config.model = model();
        config.pty = GetParam().pty;
        sim = std::make_unique<vexel::sim::SimServer>(config);
        ASSERT_TRUE(sim->start());
    }
    void TearDown() override { sim->stop(); }

    // The same model goes to the simulator here and to the CLI in cliArgs, so both speak the same
    // generation.
    QByteArray model() const { return GetParam().generation == 1 ? "VX-D200V" : "VX-D220T"; }
    // Generation 2 stores files under changed names: song.ttf with storage R becomes R_song.ttf,
    // and label.prn with ZPL becomes label.zpl.prn. The cases pick their expected names by this.
    bool textFrames() const { return GetParam().generation == 2; }
    /// The pseudo-terminal runs in compatible timing; TCP in quick, to spare its 250 ms pauses.
    QStringList cliArgs(const QStringList &args) const
    {
        QStringList all{S("--model"), QString::fromLatin1(model())};
        if (GetParam().pty)
            all << S("--port") << S("USB");
        else
            all << S("--quick") << S("--port") << QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort());
        return all + args;
    }
    QStringList cliEnv() const
    {
        return GetParam().pty ? QStringList{S("VEXEL_USB_DEVICE=") + sim->ptyPath()} : QStringList{};
    }
    CliResult cli(const QStringList &args) { return RunCli(cliArgs(args), cliEnv()); }

    // Reads the printer's storage through withPrinter rather than through the CLI, so the checks
    // judge what the printer holds. EXPECT_FALSE on the result checks that no such file is held.
    std::optional<QByteArray> stored(const char *kind, const QByteArray &name)
    {
        return sim->withPrinter([&](VirtualPrinter &p) { return p.storage().file(kind, name); });
    }
    // Places a 100-byte file straight into storage, with no frames. protect marks it, so the
    // delete cases expect the printer to refuse it.
    void store(const char *kind, const QByteArray &name, bool protect = false)
    {
        sim->withPrinter([&](VirtualPrinter &p) {
            p.storage().store(kind, name, pattern(100));
            if (protect)
                p.storage().protect(kind, name);
        });
    }
    // Lists through the CLI and splits stdout into one name per non-empty line, in printed order.
    // The delete cases compare this as a whole list.
    QStringList listed(const char *kind)
    {
        const CliResult list = cli({S("files"), S("list"), S(kind)});
        EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
        return list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<vexel::sim::SimServer> sim;
    ScratchFolder dir;
};

} // namespace

TEST_P(CliFilesTest, EveryKindArrivesWholeAndIsListed)
{
    // A picture is stored as the one-bit bitmap the window makes of it.
    QImage picture(120, 40, QImage::Format_RGB32);
    // The expected bitmap comes from the same converter at the same 1.5 scale as the download, so
    // the stored bytes can be compared with it directly.
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(10, 10, 50, 20, Qt::black);
    const QString png = dir.filePath(S("logo.png"));
    ASSERT_TRUE(picture.save(png));
    const QString expectedBmp = dir.filePath(S("expected.bmp"));
    ASSERT_EQ(ConvertImageToMonoBitmap(png, expectedBmp, 1.5), ImageResult::Ok);
    QFile bmp(expectedBmp);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));

    struct Case {
        const char *kind;
        QString path;
        QStringList options;
        QByteArray storedName;
        QByteArray data;
    };
    const QByteArray font = pattern(2049);
    const QByteArray label = pattern(1500);
    // On generation 1 each file keeps its plain name. The autoform case sends an empty file under
    // --name and expects empty data stored.
    const Case cases[] = {
        {"fonts",
         dir.file(S("song.ttf"), font),
         {S("--storage"), S("R")},
         textFrames() ? "R_song.ttf" : "song.ttf",
         font},
        {"bitmaps", png, {S("--scale"), S("1.5")}, "logo.bmp", bmp.readAll()},
        {"labels",
         dir.file(S("label.prn"), label),
         {S("--ppl"), S("ZPL")},
         textFrames() ? "label.zpl.prn" : "label.prn",
         label},
        {"autoform",
         dir.file(S("any.prn"), QByteArray()),
         {S("--name"), S("auto.prn"), S("--ppl"), S("tspl")},
         textFrames() ? "auto.tspl.prn" : "auto.prn",
         QByteArray()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const CliResult result = cli(QStringList{S("files"), S("download"), S(c.kind), c.path} + c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Stdout carries exactly one line: stored, a tab and the name the printer keeps.
        EXPECT_EQ(result.out, S("stored\t") + QString::fromLatin1(c.storedName) + QLatin1Char('\n'));
        EXPECT_TRUE(result.err.isEmpty())
            << "no progress line when stderr is no terminal: " << result.err.toStdString();
        EXPECT_EQ(stored(c.kind, c.storedName), c.data);
        EXPECT_TRUE(listed(c.kind).contains(QString::fromLatin1(c.storedName)));
    }
    const CliResult space = cli({S("files"), S("space")});
    ASSERT_EQ(space.exitCode, 0) << space.err.toStdString();
    // Free space is 8 MiB (8388608 bytes) less the stored files. 8388608 - 2049 - 1500 = 8385059,
    // then less the bitmap's size; the empty autoform file takes nothing.
    EXPECT_TRUE(space.out.startsWith(
        QStringLiteral("free\t%1\n").arg(8 * 1024 * 1024 - 2049 - 1500 - qint64(bmp.size()))))
        << space.out.toStdString();
}

TEST_P(CliFilesTest, PictureWiderThanThePrintIsRefused)
{
    // 600 dots at 1.5 are 900: wider than the 864 dots a 203 dpi printer takes.
    QImage picture(600, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString png = dir.filePath(S("wide.png"));
    ASSERT_TRUE(picture.save(png));
    const CliResult result = cli({S("files"), S("download"), S("bitmaps"), png, S("--scale"), S("1.5")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(S("too wide"))) << result.err.toStdString();
    // The refused picture leaves no wide.bmp on the printer.
    EXPECT_FALSE(stored("bitmaps", "wide.bmp"));
}

TEST_P(CliFilesTest, PrintAndDeleteAreJudgedByWhatThePrinterHolds)
{
    // On generation 2, font names carry a storage prefix, and the unprotected and protected fonts
    // use different ones.
    const QByteArray font = textFrames() ? "E_A.TTF" : "A.TTF";
    const QByteArray lockedFont = textFrames() ? "R_ROM.TTF" : "ROM.TTF";
    store("bitmaps", "a.bmp");
    store("bitmaps", "b.bmp");
    store("bitmaps", "locked.bmp", true);
    store("labels", "x.prn");
    store("labels", "y.prn");
    store("fonts", font);
    store("fonts", lockedFont, true);

    CliResult print = cli({S("files"), S("print"), S("labels"), S("x.prn")});
    EXPECT_EQ(print.exitCode, 0) << print.err.toStdString();
    // The frame may still be on its way through the link when the program has ended.
    QDeadlineTimer deadline(10000);
    // Polls every 5 ms for up to 10 s. The check after the loop reports the miss if the action
    // never showed.
    while (!sim->actions().contains(QByteArrayList{"print", "labels", "x.prn"}) && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_TRUE(sim->actions().contains(QByteArrayList{"print", "labels", "x.prn"}));
    // Printing a name the printer lacks exits 1 and records no print action.
    print = cli({S("files"), S("print"), S("bitmaps"), S("gone.bmp")});
    EXPECT_EQ(print.exitCode, 1);
    EXPECT_FALSE(sim->actions().contains(QByteArrayList{"print", "bitmaps", "gone.bmp"}));

    struct Case {
        QStringList args;
        int exitCode;
        const char *kind;
        QStringList left;
    };
    // The cases run in order on shared storage, each expecting what the one before left. After
    // a.bmp goes, locked.bmp is refused, then --all removes b.bmp but still exits 1 for the locked
    // file. In each failing case the last name in left is the refused one.
    const Case cases[] = {
        {{S("bitmaps"), S("a.bmp")}, 0, "bitmaps", {S("b.bmp"), S("locked.bmp")}},
        {{S("bitmaps"), S("locked.bmp")}, 1, "bitmaps", {S("b.bmp"), S("locked.bmp")}},
        {{S("bitmaps"), S("--all")}, 1, "bitmaps", {S("locked.bmp")}},
        {{S("labels"), S("--all")}, 0, "labels", {}},
        {{S("fonts"), QString::fromLatin1(lockedFont)},
         1,
         "fonts",
         {QString::fromLatin1(font), QString::fromLatin1(lockedFont)}},
        {{S("fonts"), QString::fromLatin1(font)}, 0, "fonts", {QString::fromLatin1(lockedFont)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliResult deleted = cli(QStringList{S("files"), S("delete")} + c.args);
        EXPECT_EQ(deleted.exitCode, c.exitCode) << deleted.err.toStdString();
        if (c.exitCode != 0) {
            // The refused name and the port are named.
            EXPECT_TRUE(deleted.err.contains(c.left.last())) << deleted.err.toStdString();
            EXPECT_TRUE(deleted.err.contains(GetParam().pty ? S("USB") : S("NET,127.0.0.1")))
                << deleted.err.toStdString();
        }
        // The whole listing, in order, must equal what is left.
        EXPECT_EQ(listed(c.kind), c.left);
    }
}

TEST_P(CliFilesTest, AutoLabelSwitchIsJudgedByThePrinter)
{
    if (!textFrames())
        GTEST_SKIP() << "the key-number model has no auto templates";
    store("autoform", "t1.prn");
    struct Case {
        const char *value;
        int exitCode;
        const char *stateAfter;
    };
    // Order matters. Naming an existing template switches auto labels on, and a missing one exits
    // 1, leaving the on set by the case before.
    const Case cases[] = {{"on", 0, "on"}, {"off", 0, "off"}, {"t1.prn", 0, "on"}, {"gone.prn", 1, "on"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const CliResult r = cli({S("files"), S("autoform-switch"), S(c.value)});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_EQ(sim->value("autoform_switch").value_or(QByteArray()), QByteArray(c.stateAfter));
    }
    // A quote in the value is bad input and ends with exit 2.
    const CliResult refused = cli({S("files"), S("autoform-switch"), S("a\"b")});
    EXPECT_EQ(refused.exitCode, 2) << refused.err.toStdString();
}

TEST_P(CliFilesTest, BadInputExitsTwoAndSendsNothing)
{
    const QString path = dir.file(S("label.prn"), pattern(10));
    // Each line must end with exit 2 and a message. Among them are unknown kinds, label names
    // holding a semicolon, comma, quote, tab or space, a label with no --ppl or an unknown one,
    // options that do not fit the kind, a missing file and printing a font.
    const QStringList cases[] = {
        {S("list"), S("songs")},
        {S("download"), S("pictures"), path},
        {S("download"), S("labels"), path, S("--name"), S("a;len:9;b.prn"), S("--ppl"), S("ZPL")},
        {S("download"), S("labels"), path, S("--name"), S("a,b.prn"), S("--ppl"), S("ZPL")},
        {S("download"), S("labels"), path, S("--name"), S("a\"b.prn"), S("--ppl"), S("ZPL")},
        {S("download"), S("labels"), path, S("--name"), S("a\tb.prn"), S("--ppl"), S("ZPL")},
        {S("download"), S("labels"), path, S("--name"), S("a b.prn"), S("--ppl"), S("ZPL")},
        {S("download"), S("labels"), path},
        {S("download"), S("labels"), path, S("--ppl"), S("PCL")},
        {S("download"), S("bitmaps"), path, S("--scale"), S("1.2")},
        {S("download"), S("bitmaps"), dir.file(S("LOGO.PNG"), pattern(10))},
        {S("download"), S("fonts"), path, S("--storage"), S("X")},
        {S("download"), S("fonts"), path, S("--scale"), S("2.0")},
        {S("download"), S("fonts"), dir.filePath(S("missing.ttf"))},
        {S("delete"), S("bitmaps"), S("a;b.bmp")},
        {S("print"), S("fonts"), S("A.TTF")},
    };
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult result = cli(QStringList{S("files")} + args);
        EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    // Checked once after all sixteen runs: none of them sent a single frame.
    EXPECT_TRUE(sim->recordedFrames().isEmpty());
}

TEST_P(CliFilesTest, SilentPrinterExitsOneNamingThePort)
{
    // With the NoReply fault set, each run below must exit 1 and name the port in stderr. The TCP
    // form is checked only up to the comma, since the port number varies.
    sim->setFault(SimFault::of(SimFault::Mode::NoReply));
    const QStringList cases[] = {
        {S("list"), S("fonts")},
        {S("space")},
        {S("download"), S("fonts"), dir.file(S("a.ttf"), pattern(10))},
        {S("delete"), S("labels"), S("--all")},
    };
    for (const QStringList &args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliResult result = cli(QStringList{S("files")} + args);
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(GetParam().pty ? S("(port USB)") : S("(port NET,127.0.0.1,")))
            << result.err.toStdString();
    }
}

TEST_P(CliFilesTest, ProgressLineOnlyOnATerminal)
{
    // Standard error on a terminal: the child writes to the slave side of a pseudo-terminal.
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each KEY=VALUE entry is split at its first '=': section 0 is the key and section 1 onward is
    // the rest, so a value holding '=' stays whole.
    for (const QString &entry : cliEnv())
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    // The child's stderr becomes the slave side through dup2 in the child process modifier. The
    // CLI then sees a terminal on stderr while stdout stays a pipe.
    process.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    process.start(BinDir() + S("/vexel-cli"),
                  cliArgs({S("files"), S("download"), S("fonts"), dir.file(S("three.ttf"), pattern(2100))}));
    ASSERT_TRUE(process.waitForFinished(30000));
    ::close(slave);
    EXPECT_EQ(process.exitCode(), 0);
    QByteArray shown;
    char chunk[4096];
    for (ssize_t n; (n = ::read(master, chunk, sizeof chunk)) > 0;)
        shown.append(chunk, n);
    ::close(master);
    // One line rewritten per packet: packets done of total, then the rate.
    for (const char *packet : {"Sent 1 of 3, ", "Sent 2 of 3, ", "Sent 3 of 3, "})
        EXPECT_TRUE(shown.contains(packet)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(" KiB/s")) << shown.toStdString();
}

TEST_P(CliFilesTest, InterruptCancelsBetweenPackets)
{
    const QByteArray data = pattern(64 * 1024);
    const QString path = dir.file(S("big.ttf"), data);
    const QByteArray name = textFrames() ? "E_big.ttf" : "big.ttf";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : cliEnv())
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(environment);
    // Slow answers keep the download going long enough to be interrupted.
    sim->setFault(SimFault::delay(100));
    process.start(BinDir() + S("/vexel-cli"), cliArgs({S("files"), S("download"), S("fonts"), path}));
    ASSERT_TRUE(process.waitForStarted());
    // Once a packet has arrived, the user presses Ctrl-C.
    QDeadlineTimer deadline(30000);
    // Waits up to 30 s until the font holds any bytes, an absent file counting as empty, so the
    // signal lands after the first packet.
    while (stored("fonts", name).value_or(QByteArray()).isEmpty() && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_FALSE(deadline.hasExpired());
    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(S("Cancelled"))) << err.toStdString();
    EXPECT_LT(stored("fonts", name).value_or(QByteArray()).size(), data.size());
}

// Runs every test over all four links. Test names read like KeyFramesOverTcp for Link{1,false} and
// TextFramesOverPty for Link{2,true}.
INSTANTIATE_TEST_SUITE_P(Links, CliFilesTest,
                         ::testing::Values(Link{1, false}, Link{2, false}, Link{1, true}, Link{2, true}),
                         [](const ::testing::TestParamInfo<Link> &info) {
                             return std::string(info.param.generation == 1 ? "KeyFrames" : "TextFrames") +
                                    (info.param.pty ? "OverPty" : "OverTcp");
                         });
