// Display firmware, display resources and boot logos into the virtual printer over TCP
// and a pseudo-terminal, on both generations: what the printer installs is what was
// sent, the installation's reports are followed to the end, every fault ends the job
// with its message and the port closed, and the logo erase judges the printer's answer
// (or its silence).
#include "ScratchFolder.h"
#include "SimLink.h"
#include "TestPattern.h"

#include "firmware/LogoErase.h"
#include "firmware/LogoImage.h"
#include "firmware/ScreenDownload.h"
#include "protocol/CommandLayer.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace
{

using vexel::sim::SimFault;

// Turns an ASCII literal into a QString for comparing with JobResult messages and report texts.
QString S(const char *text)
{
    return QString::fromLatin1(text);
}

// Never cancels; keeps every (done, total) pair in order and calls onProgress after recording it,
// so a test can change the printer in the middle of a transfer.
class StageContext : public JobContext
{
public:
    bool cancelled() const override { return false; }
    void progress(int done, int total, const QString &) override
    {
        progressed.append({done, total});
        if (onProgress)
            onProgress(done, total);
    }
    std::function<void(int, int)> onProgress;
    QList<QPair<int, int>> progressed;
};

// Generation 1 runs as KeyFrames and generation 2 as TextFrames in the suite names.
struct Link {
    int generation;
    bool pty;
};

class ScreenDownloadTest : public ::testing::TestWithParam<Link>
{
protected:
    void SetUp() override
    {
        // The probe tells a key-number printer only on a model that is asked its version.
        printer.model = GetParam().generation == 1 ? S("VX-D200V") : S("VX-D220T");
        vexel::sim::SimConfig config;
        config.generation = GetParam().generation;
        config.model = printer.model.toLatin1();
        config.pty = GetParam().pty;
        ASSERT_TRUE(sim.open(config, cmd));
        cmd.Sleep = [](int) {};
        picturePath = dir.filePath("logo.png");
        // A 40 by 30 gradient; x*6 reaches 234 and y*8 reaches 232, so every channel stays within
        // 0 to 255.
        QImage picture(40, 30, QImage::Format_RGB32);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                picture.setPixel(x, y, qRgb(x * 6, y * 8, 90));
        ASSERT_TRUE(picture.save(picturePath, "PNG"));
    }
    // The store name is the file's own name, for example logo.png. The 300 ms installation limit
    // keeps the silent-installation case short. The report is the fixture's, so tests read it
    // after the call.
    JobResult download(DisplayKind kind, const QString &path, StageContext &context, const char *id = "1")
    {
        ScreenRequest request;
        request.kind = kind;
        request.path = path;
        request.storeName = QFileInfo(path).fileName();
        request.logoId = S(id);
        request.installTimeoutMs = 300;
        return RunScreenDownload(cmd, printer, request, context, report);
    }
    // Runs f on the printer's display state inside withPrinter and returns f's result; f is
    // captured by reference and used only during the call.
    template <typename F> auto screen(F &&f)
    {
        return sim->withPrinter([&](vexel::sim::VirtualPrinter &p) { return f(p.screen()); });
    }

    CommandLayer cmd;
    SimLink sim;
    ScreenPrinter printer;
    ScratchFolder dir;
    QString picturePath;
    ScreenReport report;
};

QByteArray pattern(int size)
{
    return TestPattern(size);
}

} // namespace

TEST_P(ScreenDownloadTest, EachKindIsTransferredInstalledAndKept)
{
    // Firmware and resources differ in size, so a mix-up between the two stores shows as a
    // mismatch.
    const QByteArray firmware = pattern(5000);
    const QByteArray resources = pattern(2048);
    {
        StageContext context;
        const JobResult result = download(DisplayKind::Firmware, dir.file("panel.img", firmware), context);
        ASSERT_FALSE(result) << result->message.toStdString();
        EXPECT_EQ(screen([](auto &s) { return s.firmware(); }), firmware);
        // The last report says the installation reached its maximum (5000 bytes: 5 KiB).
        EXPECT_EQ(report.installMax, 5);
        EXPECT_EQ(report.installed, 5);
        // The last progress pair follows the installation count to its end, not the packet count.
        EXPECT_EQ(context.progressed.last(), qMakePair(5, 5));
        EXPECT_EQ(report.successText, S("_DownloadSuccess"));
        EXPECT_FALSE(cmd.PortIsOpen);
    }
    {
        StageContext context;
        ASSERT_FALSE(download(DisplayKind::Resources, dir.file("res.img", resources), context));
        EXPECT_EQ(screen([](auto &s) { return s.resources(); }), resources);
        EXPECT_FALSE(cmd.PortIsOpen);
    }
    {
        StageContext context;
        ASSERT_FALSE(download(DisplayKind::Logo, picturePath, context, "3"));
        QFile png(picturePath);
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        // The expected logo is the program's own conversion of the PNG, so only the transfer and
        // storage are compared.
        const std::optional<QByteArray> logo = LogoImageFromPng(png.readAll());
        ASSERT_TRUE(logo);
        // A key-number printer keeps the logo under its file name (its announcement has no ID).
        const QByteArray key = GetParam().generation == 1 ? "logo.png" : "3";
        EXPECT_EQ(screen([&](auto &s) { return s.logo(key); }), *logo);
        EXPECT_FALSE(cmd.PortIsOpen);
    }
}

TEST_P(ScreenDownloadTest, EveryFaultEndsWithItsMessageAndThePortClosed)
{
    const bool textFrames = GetParam().generation == 2;
    struct Case {
        SimFault fault;
        const char *message;
    };
    // Each firmware download must end with exactly this message. A bad checksum is named as such
    // only on text frames; key frames report it as an I/O error.
    const Case cases[] = {
        // First, while the link has carried nothing yet: cut off within the second packet.
        {SimFault::disconnectAfter(textFrames ? 1800 : 1600), "FormDownloadFont_ErrIO"},
        {SimFault::of(SimFault::Mode::RefuseStart), "msgPNR"},
        {SimFault::loseAck(2), "FormDownloadFont_ErrIO"},
        {SimFault::of(SimFault::Mode::BadChecksum), textFrames ? "_Err_CheckSum" : "FormDownloadFont_ErrIO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(faultText(c.fault).toStdString());
        sim->setFault(c.fault);
        StageContext context;
        const JobResult result =
            download(DisplayKind::Firmware, dir.file("panel.img", pattern(4000)), context);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->message, S(c.message));
        EXPECT_FALSE(result->cancelled);
        EXPECT_FALSE(cmd.PortIsOpen);
        // The firmware store is checked as false, so no fault may leave a partial image installed.
        EXPECT_FALSE(screen([](auto &s) { return s.firmware(); })) << "nothing was installed";
        sim.endCase();
    }
}

TEST_P(ScreenDownloadTest, AnInstallationThatFallsSilentEndsAtItsTimeLimit)
{
    StageContext context;
    // The printer goes quiet once the last packet is taken: no installation report comes.
    context.onProgress = [this](int done, int total) {
        if (done == total)
            sim->setFault(SimFault::of(SimFault::Mode::NoReply));
    };
    const JobResult result = download(DisplayKind::Resources, dir.file("res.img", pattern(3000)), context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->message, S("Lang_Screen_InstallTimeout"));
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_P(ScreenDownloadTest, ALogoLargerThanThePrinterHoldsIsRefusedBeforeTheTransfer)
{
    if (GetParam().generation == 1)
        GTEST_SKIP() << "only the logo capacity of text printers is asked";
    // A capacity of 100 is set before the download; report.logoCapacity shows the program asked
    // for it, and the empty progress list shows no packet was sent.
    screen([](auto &s) {
        s.setLogoCapacity(100);
        return 0;
    });
    StageContext context;
    const JobResult result = download(DisplayKind::Logo, picturePath, context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->message, S("mNoSP"));
    EXPECT_EQ(report.logoCapacity, 100u);
    EXPECT_TRUE(context.progressed.isEmpty());
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_P(ScreenDownloadTest, TheLogoEraseJudgesThePrinterAndRefusesAnEmptyId)
{
    StageContext context;
    ASSERT_FALSE(download(DisplayKind::Logo, picturePath, context, "7"));
    // The key the logo is kept under, by the same rule as in the first test.
    const QByteArray stored = GetParam().generation == 1 ? "logo.png" : "7";
    // Clearing the records lets the empty-ID check see only its own frames.
    sim->clearRecords();
    // An ID of blanks counts as empty and is refused before anything is sent.
    const JobResult empty = RunLogoErase(cmd, printer, S("  "));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, S("mNID"));
    EXPECT_TRUE(sim->recordedFrames().isEmpty()) << "an empty ID sends nothing";

    const JobResult erased = RunLogoErase(cmd, printer, QString::fromLatin1(stored));
    EXPECT_FALSE(erased) << erased->message.toStdString();
    EXPECT_FALSE(screen([&](auto &s) { return s.logo(stored); }));
    // The logo is already gone, so a second erase must come back as the printer's refusal.
    const JobResult again = RunLogoErase(cmd, printer, QString::fromLatin1(stored));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->message, S("Lang_Screen_EraseRefused"));
    EXPECT_FALSE(cmd.PortIsOpen);

    // ID 8 was never stored; with no reply at all the result must be the not-received message, not
    // the refusal.
    sim->setFault(SimFault::of(SimFault::Mode::NoReply));
    const JobResult silent = RunLogoErase(cmd, printer, S("8"));
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->message, S("Lang_ResponseOfPrtNotRecv")) << "silence is not a refusal";
    EXPECT_FALSE(cmd.PortIsOpen);
}

// Generation 1 runs over TCP only; generation 2 runs over TCP and over a pseudo-terminal.
INSTANTIATE_TEST_SUITE_P(Links, ScreenDownloadTest,
                         ::testing::Values(Link{1, false}, Link{2, false}, Link{2, true}),
                         [](const ::testing::TestParamInfo<Link> &info) {
                             return std::string(info.param.generation == 1 ? "KeyFrames" : "TextFrames") +
                                    (info.param.pty ? "OverPty" : "OverTcp");
                         });
