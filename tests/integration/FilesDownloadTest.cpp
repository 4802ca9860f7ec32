// File downloads into the virtual printer's storage over TCP and a pseudo-terminal, on
// both generations: the stored file is byte-identical and shows in the list; a cancel
// or a full storage ends the download with the port closed.
#include "ScratchFolder.h"
#include "SimLink.h"
#include "TestPattern.h"

#include "files/FileDownload.h"
#include "files/StorageSpace.h"
#include "files/StoredFiles.h"
#include "protocol/CommandLayer.h"

#include <gtest/gtest.h>

namespace
{

// Each test opens the virtual printer through SimLink in SetUp for one generation and one link,
// then runs RunFileDownload on a scratch file, with a RecordingContext that logs every progress
// call and can cancel or stage a fault after a chosen packet. Afterwards it reads the stored bytes
// back from the printer's storage under the printer's lock, checks the report and the packet
// count, and checks that the command layer closed the port. The suite is instantiated over all
// four generation and transport pairs, so every test runs four times.
QString S(const char *text)
{
    return QString::fromLatin1(text);
}

// cancelled() turns true once cancelAfter progress calls have been logged, and never with the
// default -1; with cancelAfter 1 the first progress call is enough, so a 3000-byte file stops
// after one of its three packets.
class RecordingContext : public JobContext
{
public:
    bool cancelled() const override { return cancelAfter >= 0 && progressed.size() >= cancelAfter; }
    void progress(int done, int total, const QString &) override
    {
        progressed.append({done, total});
        // The hook fires only on the first progress call, so whatever it stages meets the second
        // packet onward while the announcement and first packet go through untouched.
        if (afterFirstPacket && progressed.size() == 1)
            afterFirstPacket();
    }

    int cancelAfter = -1;
    std::function<void()> afterFirstPacket;
    QList<QPair<int, int>> progressed;
};

struct Link {
    int generation;
    bool pty;
};

class FilesDownloadTest : public ::testing::TestWithParam<Link>
{
protected:
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.generation = GetParam().generation;
        config.pty = GetParam().pty;
        ASSERT_TRUE(sim.open(config, cmd));
        // The command layer's generation is set to the same value the printer was opened with, so
        // both sides use the same frames.
        cmd.ProtocolGeneration = GetParam().generation;
        // A no-op Sleep makes any waits inside the command layer cost no time.
        cmd.Sleep = [](int) {};
        printer.printerLanguage = S("ZPL");
    }
    JobResult download(const char *kind, const char *name, const QByteArray &data, RecordingContext &context)
    {
        // The job is built from kind, name and a scratch file holding data; the download writes
        // the printer's free space into freeSpace, which the full-storage test reads.
        return RunFileDownload(cmd, printer, {S(kind), S(name), dir.file(name, data)}, context, report,
                               freeSpace);
    }
    std::optional<QByteArray> stored(const char *kind, const QByteArray &name)
    {
        // Reads under the printer's lock; an absent file yields an empty optional, which
        // EXPECT_FALSE checks in the full-storage test.
        return sim->withPrinter([&](vexel::sim::VirtualPrinter &p) { return p.storage().file(kind, name); });
    }

    CommandLayer cmd;
    SimLink sim;
    StoragePrinter printer;
    ScratchFolder dir;
    DownloadReport report;
    qint64 freeSpace = 0;
};

QByteArray pattern(int size)
{
    return TestPattern(size, 31);
}

} // namespace

TEST_P(FilesDownloadTest, EveryKindArrivesWholeAndIsListed)
{
    // Generation 2 keeps the E_ prefix on fonts and stores labels and autoforms under a .zpl.prn
    // name, so the stored name differs from the sent one.
    const bool textFrames = GetParam().generation == 2;
    struct Case {
        const char *kind;
        const char *name;
        const char *storedName;
        int size;
    };
    const Case cases[] = {
        {"fonts", textFrames ? "E_song.ttf" : "song.ttf", textFrames ? "E_song.ttf" : "song.ttf", 2049},
        {"bitmaps", "logo.bmp", "logo.bmp", 1500},
        {"labels", "label.prn", textFrames ? "label.zpl.prn" : "label.prn", 2048},
        {"autoform", "auto.prn", textFrames ? "auto.zpl.prn" : "auto.prn", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        RecordingContext context;
        const QByteArray data = pattern(c.size);
        const JobResult result = download(c.kind, c.name, data, context);
        ASSERT_FALSE(result) << result->message.toStdString();
        EXPECT_EQ(stored(c.kind, c.storedName), data);
        EXPECT_TRUE(report.storedNames.contains(S(c.storedName)))
            << report.storedNames.join(S(",")).toStdString();
        // One packet per started 1024 bytes, at least one: 2049 gives 3, 2048 and 1500 give 2, the
        // empty autoform gives 1.
        const int packets = qMax(1, (c.size + 1023) / 1024);
        ASSERT_EQ(context.progressed.size(), packets);
        // An empty file still sends one packet.
        EXPECT_EQ(context.progressed.last().first, packets);
        EXPECT_EQ(report.job.PacketsSent, packets);
        EXPECT_FALSE(cmd.PortIsOpen);
    }
    // The space figures follow what is stored.
    qint64 space = 0;
    ASSERT_TRUE(GetSpace(cmd, printer, space).ok);
    // Storage holds 8 MiB, and the fonts, bitmap and label use 2049 + 1500 + 2048 = 5597 bytes,
    // leaving 8388608 − 5597 = 8383011; the empty autoform takes nothing.
    EXPECT_EQ(space, 8 * 1024 * 1024 - (2049 + 1500 + 2048));
}

TEST_P(FilesDownloadTest, CancelBetweenPacketsClosesThePort)
{
    RecordingContext context;
    context.cancelAfter = 1;
    const JobResult result = download("bitmaps", "logo.bmp", pattern(3000), context);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_EQ(context.progressed.size(), 1);
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_P(FilesDownloadTest, FullStorageRefusesBeforeAnnouncing)
{
    // A 1000-byte capacity is below the 1500-byte file, so the download must refuse it before the
    // file is announced, and it reports the 1000 bytes still free.
    sim->withPrinter([](vexel::sim::VirtualPrinter &p) { p.storage().setCapacity(1000); });
    RecordingContext context;
    const JobResult result = download("bitmaps", "logo.bmp", pattern(1500), context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->message, S("_E_MRS"));
    EXPECT_EQ(freeSpace, 1000);
    EXPECT_FALSE(stored("bitmaps", "logo.bmp"));
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_P(FilesDownloadTest, AFaultMidFileEndsWithItsMessageAndThePortClosed)
{
    using vexel::sim::SimFault;
    const SimFault faults[] = {SimFault::of(SimFault::Mode::NoReply), SimFault::of(SimFault::Mode::Short),
                               SimFault::of(SimFault::Mode::Garbage), SimFault::disconnectAfter(0)};
    for (const SimFault &fault : faults) {
        SCOPED_TRACE(faultText(fault).toStdString());
        RecordingContext context;
        // The fault is staged from the progress hook, so it strikes after the first packet has
        // been acknowledged; only one progress call may then appear.
        context.afterFirstPacket = [&] { sim->setFault(fault); };
        const JobResult result = download("bitmaps", "logo.bmp", pattern(3000), context);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->cancelled);
        // A garbled acknowledgement may fail its own checksum before anything else.
        EXPECT_TRUE(result->message == S("FormDownloadFont_ErrIO") || result->message == S("_Err_CheckSum"))
            << result->message.toStdString();
        EXPECT_EQ(context.progressed.size(), 1);
        EXPECT_FALSE(cmd.PortIsOpen);
        sim.endCase();
    }
}

// Test names combine the frame kind and the transport, e.g. TextFramesOverPty.
INSTANTIATE_TEST_SUITE_P(Links, FilesDownloadTest,
                         ::testing::Values(Link{1, false}, Link{2, false}, Link{1, true}, Link{2, true}),
                         [](const ::testing::TestParamInfo<Link> &info) {
                             return std::string(info.param.generation == 1 ? "KeyFrames" : "TextFrames") +
                                    (info.param.pty ? "OverPty" : "OverTcp");
                         });
