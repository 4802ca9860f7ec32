// Media keys and the font test label against the virtual printer, in core and through
// vexel-cli: a key arrives byte for byte, a cancel puts nothing but packets between the
// announcement and the port's close, the test label arrives as the printer's label.
#include "ScratchFolder.h"
#include "SimLink.h"
#include "SimProcess.h"
#include "SimServer.h"
#include "TestPattern.h"

#include "files/FontTestLabel.h"
#include "files/MediaKeyDownload.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace
{

// The parameterized fixture opens a generation-2 virtual printer over TCP or a pseudo-terminal and
// calls RunKeyDownload and PrintFontTestLabel in process, then reads stored keys, recorded frames
// and printed labels back under the printer's lock. Because printing a label gets no reply,
// waitFor polls every 10 ms for up to 10 s until the printer has taken it. The two CliFontKeys
// tests start an in-process SimServer on TCP and run vexel-cli as a child process; the last
// interrupts it with SIGINT during a download and checks that only whole packets were stored.
QString S(const char *text)
{
    return QString::fromLatin1(text);
}

class CancelAfter : public JobContext
{
public:
    // Keeps the last reported done count; cancelled() is true once it reaches the given number of
    // packets, and never with the default -1.
    explicit CancelAfter(int packets = -1) : m_packets(packets) {}
    bool cancelled() const override { return m_packets >= 0 && done >= m_packets; }
    void progress(int d, int, const QString &) override { done = d; }
    int done = 0;

private:
    int m_packets;
};

/// Waits (bounded) for the printer's thread to have taken what was sent without a reply.
template <typename F> bool waitFor(F &&done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(10000))
            return false;
        QThread::msleep(10);
    }
    return true;
}

QByteArray pattern(int size)
{
    return TestPattern(size, 7, 5);
}

class FontKeysTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.generation = 2;
        config.pty = GetParam();
        ASSERT_TRUE(sim.open(config, cmd));
        cmd.ProtocolGeneration = 2;
        cmd.Sleep = [](int) {};
    }
    // Every read of the printer's state goes through withPrinter, under the printer's lock.
    template <typename F> auto printer(F &&f) { return sim->withPrinter(std::forward<F>(f)); }

    CommandLayer cmd;
    SimLink sim;
    StoragePrinter storage;
    ScratchFolder dir;
};

} // namespace

TEST_P(FontKeysTest, KeysArriveByteForByte)
{
    struct Case {
        KeyMediaKind kind;
        const char *media;
        int size;
    };
    // 294 bytes make 1 packet, 2049 make 3 and 2048 make 2, so both a partial and an exact last
    // packet are tried; none is empty, so the count at 727 needs no minimum of one.
    for (const Case &c :
         {Case{KeyMediaKind::PaperRoll, "paper", 294}, Case{KeyMediaKind::Ribbon, "ribbon", 2049},
          Case{KeyMediaKind::PaperRoll, "paper", 2048}}) {
        SCOPED_TRACE(c.size);
        const QByteArray data = pattern(c.size);
        CancelAfter context;
        DownloadReport report;
        qint64 freeSpace = 0;
        const JobResult result = RunKeyDownload(
            cmd, storage, {c.kind, S("E_key.pub"), dir.file("key.pub", data)}, context, report, freeSpace);
        ASSERT_FALSE(result) << result->message.toStdString();
        EXPECT_EQ(printer([&](vexel::sim::VirtualPrinter &p) { return p.storage().key(c.media); }), data);
        EXPECT_EQ(context.done, (c.size + 1023) / 1024);
        // The reported free space is the full 8 MiB in every case, also after earlier keys were
        // stored.
        EXPECT_EQ(freeSpace, 8 * 1024 * 1024);
        EXPECT_FALSE(cmd.PortIsOpen);
    }
}

TEST_P(FontKeysTest, CancelLeavesNothingButPacketsAfterTheAnnouncement)
{
    // A 5000-byte key is five packets; cancelling once two are done must leave exactly two after
    // the announcement.
    CancelAfter context(2);
    DownloadReport report;
    qint64 freeSpace = 0;
    const JobResult result =
        RunKeyDownload(cmd, storage, {KeyMediaKind::Ribbon, S("E_k.pub"), dir.file("k.pub", pattern(5000))},
                       context, report, freeSpace);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_FALSE(cmd.PortIsOpen);
    const QList<QByteArray> frames =
        printer([](vexel::sim::VirtualPrinter &p) { return p.recordedFrames(); });
    // The last frame carrying the announcement marks where the key transfer starts; only frames
    // after it are judged.
    qsizetype announced = -1;
    for (qsizetype i = 0; i < frames.size(); ++i)
        if (frames.at(i).contains("rfid_limit_key_download"))
            announced = i;
    ASSERT_GE(announced, 0);
    const QList<QByteArray> after = frames.mid(announced + 1);
    // Exactly two frames may follow, both starting with the four bytes the test checks, and the
    // stored key holds 2048 bytes: the two whole packets and nothing else before the port closed.
    ASSERT_EQ(after.size(), 2);
    for (const QByteArray &frame : after)
        EXPECT_TRUE(frame.startsWith("\xDD\xCC\xBB\xAA"));
    EXPECT_EQ(printer([](vexel::sim::VirtualPrinter &p) { return p.storage().key("ribbon"); })->size(), 2048);
}

TEST_P(FontKeysTest, FontTestLabelArrivesAsTheSentLabel)
{
    FontTestRequest request;
    request.font = {false, S("SONG.TTF")};
    request.text = S("A^XZ");
    request.utf8 = true;
    const QByteArray label = FontTestLabel(request);
    {
        // PortGuard keeps the port open for this block only, so the label is sent on an open port
        // and the port is closed before the printer is polled.
        PortGuard port(cmd, false);
        ASSERT_TRUE(port.isOpen());
        ASSERT_FALSE(PrintFontTestLabel(cmd, storage, label));
    }
    ASSERT_TRUE(waitFor(
        [&] { return !printer([](vexel::sim::VirtualPrinter &p) { return p.labels(); }).isEmpty(); }));
    EXPECT_EQ(printer([](vexel::sim::VirtualPrinter &p) { return p.labels(); }),
              QList<QByteArray>{label.chopped(2)});
}

INSTANTIATE_TEST_SUITE_P(Links, FontKeysTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Pty" : "Tcp"; });

TEST(CliFontKeys, KeyDownloadAndFontTestThroughTheCommandLine)
{
    vexel::sim::SimConfig config;
    config.generation = 2;
    vexel::sim::SimServer sim(config);
    ASSERT_TRUE(sim.start());
    ScratchFolder dir;
    const QByteArray data = pattern(3000);
    const QString path = dir.file("paper.pub", data);
    const QStringList port{S("--port"), QStringLiteral("NET,127.0.0.1,%1").arg(sim.tcpPort()), S("--model"),
                           S("VX-I400T")};

    const CliResult key = RunCli(port + QStringList{S("key-download"), S("paper"), path});
    EXPECT_EQ(key.exitCode, 0) << key.err.toStdString();
    EXPECT_TRUE(key.err.isEmpty()) << "no progress line when stderr is not a terminal";
    EXPECT_EQ(sim.withPrinter([](vexel::sim::VirtualPrinter &p) { return p.storage().key("paper"); }), data);

    const CliResult test = RunCli(port + QStringList{S("font-test"), S("E_SONG.TTF"), S("AB"), S("--utf8")});
    EXPECT_EQ(test.exitCode, 0) << test.err.toStdString();
    const auto labels = [&sim] {
        return sim.withPrinter([](vexel::sim::VirtualPrinter &p) { return p.labels(); });
    };
    ASSERT_TRUE(waitFor([&] { return !labels().isEmpty(); }));
    ASSERT_EQ(labels().size(), 1);
    // The E_SONG.TTF argument must appear in the label as E:SONG.TTF, with the text AB in its
    // field.
    EXPECT_TRUE(labels().first().contains("^CI28\r\n^A@N,50,50,E:SONG.TTF\r\n^FO100,100\r\n^FDAB^FS\r\n"))
        << labels().first().toStdString();

    struct Usage {
        QStringList args;
        int exitCode;
    };
    // Each misuse must exit 2: an unknown media kind, a missing key file, and a 256-character test
    // text.
    for (const Usage &u : {Usage{{S("key-download"), S("label"), path}, 2},
                           Usage{{S("key-download"), S("paper"), dir.filePath("missing.pub")}, 2},
                           Usage{{S("font-test"), S("E_SONG.TTF"), QString(256, QLatin1Char('x'))}, 2}}) {
        const CliResult bad = RunCli(port + u.args);
        EXPECT_EQ(bad.exitCode, u.exitCode) << u.args.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(CliFontKeys, InterruptStopsAKeyDownloadBetweenPackets)
{
    vexel::sim::SimConfig config;
    config.generation = 2;
    vexel::sim::SimServer sim(config);
    ASSERT_TRUE(sim.start());
    ScratchFolder dir;
    // 40 KiB is forty packets, so an interrupt after the first stored packet lands well before the
    // end.
    const QString path = dir.file("ribbon.pub", pattern(40 * 1024));
    QProcess cli;
    cli.start(BinDir() + S("/vexel-cli"), {S("--port"), QStringLiteral("NET,127.0.0.1,%1").arg(sim.tcpPort()),
                                           S("key-download"), S("ribbon"), path});
    ASSERT_TRUE(cli.waitForStarted());
    const auto received = [&sim] {
        return sim.withPrinter([](vexel::sim::VirtualPrinter &p) { return p.storage().key("ribbon"); })
            .value_or(QByteArray())
            .size();
    };
    // The interrupt is sent only once at least one whole packet is stored, so the download is
    // surely under way.
    ASSERT_TRUE(waitFor([&] { return received() >= 1024; }));
    ::kill(pid_t(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(30000));
    // A normal exit with code 1 shows the program caught the signal and stopped on its own; the
    // stored size must be below 40 KiB and a multiple of 1024.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "the signal did not end the program mid-packet";
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_LT(received(), 40 * 1024);
    EXPECT_EQ(received() % 1024, 0) << "only whole packets went out";
}
