// The font library sent to the virtual printer over TCP and a pseudo-terminal, both
// ways: the program's own transfer and the command support library's. Each arrives
// byte for byte; a cancel, a refusal, a lost acknowledgement, a wrong sum and a
// dropped link each end with their message and the port closed.
#include "ScratchFolder.h"
#include "SimLink.h"
#include "SimProcess.h"
#include "TestPattern.h"

#include "firmware/FontLibType1.h"
#include "firmware/FontLibType2.h"
#include "protocol/CommandLayer.h"
#include "protocol/CommandSupportLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using vexel::sim::SimFault;

namespace
{

// Turns an ASCII literal into a QString, so expected message keys compare directly with a
// JobResult's message.
QString S(const char *text)
{
    return QString::fromLatin1(text);
}

// Counts progress calls and reports a cancel once more than cancelAfter of them have come; the
// default -1 never cancels. With cancelAfter 1, the first call leaves progressed at 1, which is
// not above 1, and the second makes it 2, so the job is stopped from then on.
class CancellingContext : public JobContext
{
public:
    bool cancelled() const override { return cancelAfter >= 0 && progressed > cancelAfter; }
    void progress(int, int, const QString &) override { ++progressed; }
    int cancelAfter = -1;
    int progressed = 0;
};

// Own runs RunFontLibType1 through the command layer alone; Library runs RunFontLibType2 through
// the loaded command support library.
enum class Way { Own, Library };

struct Link {
    Way way;
    bool pty;
};

QByteArray pattern(int size)
{
    return TestPattern(size, 29, 7);
}

class FontLibDownloadTest : public ::testing::TestWithParam<Link>
{
protected:
    // An ASSERT here ends the test before its body runs, so a printer that fails to start or a
    // library that fails to load is reported once, with the library path.
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.pty = GetParam().pty;
        ASSERT_TRUE(sim.open(config, Cmd()));
        // Sleeps become no-ops, so pauses the transfer code asks for cost the tests no time.
        Cmd().Sleep = [](int) {};
        // Only the library way loads the command support library: it is reset from the binary
        // folder, loaded, initialised and given the program's port functions, in that order,
        // before any transfer.
        if (GetParam().way == Way::Library) {
            ResetCmdsLib(BinDir());
            ASSERT_TRUE(CmdsLib().Load()) << CmdsLib().LibraryPath().toStdString();
            CmdsLib().Init({});
            CmdsLib().RegisterPortFunctions();
        }
    }
    void TearDown() override
    {
        // UnInit only where SetUp loaded the library; the link is closed after it in either case.
        if (GetParam().way == Way::Library)
            CmdsLib().UnInit();
        sim.close();
    }
    // Writes the data as a scratch file and sends that one path by the parameter's way. The report
    // is discarded; an empty result means success, and a set one carries the message and the
    // cancel flag.
    JobResult send(const QByteArray &data, CancellingContext &context)
    {
        const QString path = dir.file("library.bin", data);
        if (GetParam().way == Way::Own) {
            FontLibType1Report report;
            return RunFontLibType1(Cmd(), texts, {path}, context, report);
        }
        FontLibType2Report report;
        return RunFontLibType2(Cmd(), CmdsLib(), texts, {path}, context, report);
    }
    QByteArray stored()
    {
        // Reads the library the virtual printer kept; it stays empty when a transfer did not
        // complete.
        return sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.fontLib().library(); });
    }
    QByteArray wayWord() const
    {
        // The word the printer records for the way the library came in.
        return GetParam().way == Way::Own ? "font_download_quick" : "font_download_lib";
    }

    SimLink sim;
    FontLibTexts texts; // keys stand for their texts
    ScratchFolder dir;
};

} // namespace

TEST_P(FontLibDownloadTest, TheLibraryArrivesByteForByte)
{
    // Each size makes a full transfer on the same printer, and the port must be closed again after
    // each one.
    for (const int size : {10000, 8192}) {
        SCOPED_TRACE(size);
        const QByteArray data = pattern(size);
        CancellingContext context;
        const JobResult result = send(data, context);
        ASSERT_FALSE(result) << result->message.toStdString();
        EXPECT_EQ(stored(), data);
        EXPECT_EQ(sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.fontLib().way(); }),
                  wayWord());
        // More than one progress report shows the transfer was reported as it went, not only at
        // its end.
        EXPECT_GT(context.progressed, 1);
        EXPECT_FALSE(Cmd().PortIsOpen);
    }
}

TEST_P(FontLibDownloadTest, CancelStopsBetweenPacketsAndClosesThePort)
{
    CancellingContext context;
    // Cancels after the second progress report, well inside a 40000-byte transfer, so fewer than
    // five packets may have reached the printer.
    context.cancelAfter = 1;
    const JobResult result = send(pattern(40000), context);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_EQ(result->message, S("Lang_Job_Cancelled"));
    EXPECT_TRUE(stored().isEmpty());
    const int taken =
        sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.fontLib().packetsTaken(); });
    EXPECT_LT(taken, 5) << "the transfer went on after the cancel";
    EXPECT_FALSE(Cmd().PortIsOpen);
}

TEST_P(FontLibDownloadTest, EachFaultEndsWithItsMessageAndThePortClosed)
{
    struct Case {
        SimFault fault;
        const char *message;
    };
    // Each fault is paired with the message key the result must contain; every message must also
    // contain msgRP.
    const Case cases[] = {
        {SimFault::of(SimFault::Mode::RefuseStart), "Lang_PrtIsNotAllowDFontLib"},
        {SimFault{SimFault::Mode::LoseAck, 1}, "Lang_ResponseOfPrtNotRecv"},
        {SimFault{SimFault::Mode::BadChecksum, 1}, "Lang_All_00210082_21"},
        {SimFault::disconnectAfter(5000), "Lang_Word_fail"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(faultText(c.fault).toStdString());
        sim->setFault(c.fault);
        CancellingContext context;
        const JobResult result = send(pattern(20000), context);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->cancelled);
        EXPECT_THAT(result->message.toStdString(), HasSubstr(c.message));
        EXPECT_THAT(result->message.toStdString(), HasSubstr("msgRP"));
        EXPECT_TRUE(stored().isEmpty());
        EXPECT_FALSE(Cmd().PortIsOpen);
        // Clears the fault and, over a pseudo-terminal, waits for the printer to reopen it after a
        // disconnect, so the next case can connect.
        sim.endCase();
    }
}

// Each way over TCP and over a pseudo-terminal; the names read like OwnWayOverTcp.
INSTANTIATE_TEST_SUITE_P(Links, FontLibDownloadTest,
                         ::testing::Values(Link{Way::Own, false}, Link{Way::Library, false},
                                           Link{Way::Own, true}, Link{Way::Library, true}),
                         [](const ::testing::TestParamInfo<Link> &info) {
                             return std::string(info.param.way == Way::Own ? "OwnWay" : "LibraryWay") +
                                    (info.param.pty ? "OverPty" : "OverTcp");
                         });

// The library's way asks the printer for its packet size and refuses what cannot be right.
TEST(FontLibLibraryWay, ZeroOrAbsurdPacketSizesAreRefused)
{
    // Builds its own link and library setup, because only the library way is exercised here.
    CommandLayer &cmd = Cmd();
    SimLink sim;
    ASSERT_TRUE(sim.open({}, cmd));
    ResetCmdsLib(BinDir());
    ASSERT_TRUE(CmdsLib().Load());
    CmdsLib().Init({});
    CmdsLib().RegisterPortFunctions();
    ScratchFolder dir;
    const QString path = dir.file("library.bin", pattern(3000));
    // A library area of 0 and one of 1 MiB are each set before a transfer; both must be refused
    // with the bad packet size message and the port closed.
    for (const quint32 area : {0u, 1u << 20}) {
        SCOPED_TRACE(area);
        sim->withPrinter([area](vexel::sim::VirtualPrinter &p) { p.fontLib().setLibArea(area); });
        CancellingContext context;
        FontLibType2Report report;
        const JobResult result = RunFontLibType2(cmd, CmdsLib(), FontLibTexts{}, {path}, context, report);
        ASSERT_TRUE(result);
        EXPECT_THAT(result->message.toStdString(), HasSubstr("Lang_FontLib_BadPacketSize"));
        EXPECT_FALSE(cmd.PortIsOpen);
    }
    // Library first, link second, the same order TearDown uses.
    CmdsLib().UnInit();
    sim.close();
}

// vexel-cli fontlib: bad input sends nothing and exits 2; a transfer exits 0, a
// refusal exits 1 naming the port.
TEST(CliFontLib, ExitsByTheContract)
{
    SimProcess sim;
    // Port 0 lets the system pick a free port, and netSetting gives the port argument to pass to
    // the program.
    ASSERT_TRUE(sim.start({S("--listen"), S("127.0.0.1:0"), S("--quiet")}));
    ScratchFolder dir;
    const QString path = dir.file("library.prtf", pattern(6000));
    const QStringList port{S("--port"), sim.netSetting()};

    // A file that does not exist must exit 2.
    EXPECT_EQ(RunCli(port + QStringList{S("fontlib"), dir.filePath("missing.prtf")}).exitCode, 2);
    // This model must also be turned away with exit 2.
    EXPECT_EQ(RunCli(port + QStringList{S("--model"), S("VX-D100T"), S("fontlib"), path}).exitCode, 2);
    for (const char *model : {"VX-I400T", "VX-D250T"}) {
        // Each model must transfer and exit 0; the program's error output is shown when it does
        // not.
        const CliResult sent = RunCli(port + QStringList{S("--model"), S(model), S("fontlib"), path});
        EXPECT_EQ(sent.exitCode, 0) << model << ": " << sent.err.toStdString();
    }
}
