// Firmware updates into the virtual printer over TCP and a pseudo-terminal: each way
// brings the new version back after the printer's restart; a cancel and each fault
// end with their message, the port closed and the old version kept.
#include "ScratchFolder.h"
#include "SimLink.h"
#include "TestPattern.h"

#include "firmware/EnvDownload.h"
#include "firmware/FirmwareImageHeader.h"
#include "firmware/FirmwareWay.h"
#include "protocol/CommandLayer.h"
#include "status/FirmwareVersion.h"
#include "status/PrinterTraits.h"

#include <QThread>
#include <gtest/gtest.h>

namespace
{

using vexel::sim::SimFault;
using vexel::sim::VirtualPrinter;

// Each parameter names a model, generation, transport and the version its image carries. SetUp
// opens the virtual printer with a 300 ms reboot delay, makes Sleep really wait, and gives
// FirmwarePrinter a text lookup, a version reader built from the model's traits and the limits for
// waiting on the printer's return. `before` holds the version kept in the printer's value store
// under the key those traits name, read before any update. An image is made with MakeFirmwareImage
// for a chosen model and body size, written to a scratch file and passed to RunFirmwareUpdate,
// which fills `job` and `report`.
QString S(const char *text)
{
    return QString::fromLatin1(text);
}

class RecordingContext : public JobContext
{
public:
    // Counts progress calls; cancelled() is true once cancelAfter calls have arrived and never
    // with the default -1.
    bool cancelled() const override { return cancelAfter >= 0 && progressed >= cancelAfter; }
    void progress(int, int, const QString &) override { ++progressed; }
    int cancelAfter = -1;
    int progressed = 0;
};

struct Way {
    const char *model;
    int generation;
    bool pty;
    const char *newVersion;
};

class FirmwareUpdateTest : public ::testing::TestWithParam<Way>
{
protected:
    void SetUp() override
    {
        vexel::sim::SimConfig config;
        config.generation = GetParam().generation;
        config.model = GetParam().model;
        config.pty = GetParam().pty;
        ASSERT_TRUE(sim.open(config, cmd));
        sim->withPrinter([](VirtualPrinter &p) { p.setRebootDelay(300); });
        cmd.SetTiming(ReplyTiming::Quick);
        // Unlike the other suites, Sleep blocks here, so waits inside the update let the printer's
        // 300 ms restart pass.
        cmd.Sleep = [](int ms) { QThread::msleep(ulong(ms)); };
        printer.model = S(GetParam().model);
        // Two keys map to format strings and every other key comes back unchanged, so messages can
        // be matched exactly, e.g. "1.0 → 5.09" for the version change.
        printer.text = [](const QString &key) {
            if (key == QLatin1String("Lang_Fw_VersionChange"))
                return QStringLiteral("%1 → %2");
            return key == QLatin1String("Lang_Fw_OtherModel") ? QStringLiteral("for %1, not %2") : key;
        };
        const PrinterTraits traits = TraitsOfModel(printer.model);
        printer.readVersion = [traits](CommandLayer &c, QString &version) {
            return ReadFirmwareVersion(c, traits, false, version);
        };
        printer.returnLimitMs = 20000;
        printer.returnStepMs = 200;
        printer.otaDelayMs = 300;
        // Models whose traits include the version probe keep the version under printer_version,
        // the others under version.
        versionKey = traits.inVersionProbe() ? "printer_version" : "version";
        before = version();
    }
    /// The version as the utility reads it from this model.
    QByteArray version() const { return sim->value(versionKey).value_or(QByteArray()); }
    QString image(const QString &model, int bodySize)
    {
        // The image carries the parameter's new version and a generated body of bodySize bytes for
        // the given model.
        return dir.file("fw.img",
                        MakeFirmwareImage(model, S(GetParam().newVersion), TestPattern(bodySize, 13, 9)));
    }
    JobResult update(const QString &path, RecordingContext &context, bool force = false)
    {
        return RunFirmwareUpdate(cmd, printer, {path, force}, context, job, report);
    }

    CommandLayer cmd;
    SimLink sim;
    FirmwarePrinter printer;
    ScratchFolder dir;
    DownloadJob job;
    FirmwareReport report;
    QByteArray versionKey;
    QByteArray before;
};

} // namespace

TEST_P(FirmwareUpdateTest, UpdateBringsTheNewVersionBack)
{
    RecordingContext context;
    const JobResult result = update(image(printer.model, 20000), context);
    // An empty result means success; a failure carries the message printed on assertion.
    ASSERT_FALSE(result) << result->message.toStdString();
    EXPECT_EQ(version(), QByteArray(GetParam().newVersion));
    EXPECT_EQ(report.oldVersion, QString::fromLatin1(before));
    EXPECT_EQ(report.newVersion, S(GetParam().newVersion));
    EXPECT_TRUE(report.message.endsWith(QStringLiteral("%1 → %2").arg(report.oldVersion, report.newVersion)))
        << report.message.toStdString();
    // A 20000-byte body must report progress more than once.
    EXPECT_GT(context.progressed, 1);
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_P(FirmwareUpdateTest, ImageForAnotherModelIsHeldBackUnlessForced)
{
    RecordingContext context;
    // Without force, an image naming another model is refused before anything is sent: the message
    // names that model and the printer recorded no frames.
    const JobResult result = update(image(S("VX-OTHER"), 100), context);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->message.contains(S("VX-OTHER"))) << result->message.toStdString();
    EXPECT_TRUE(sim->recordedFrames().isEmpty());
    // Forced, the printer itself refuses it: the update fails and the version stays.
    EXPECT_TRUE(update(image(S("VX-OTHER"), 100), context, true));
    EXPECT_EQ(version(), before);
    EXPECT_FALSE(cmd.PortIsOpen);
}

TEST_P(FirmwareUpdateTest, CancelMidImageKeepsTheOldVersion)
{
    RecordingContext context;
    // Cancelling after the second progress call of a 60000-byte body stops mid-image, and the
    // printer must keep its old version.
    context.cancelAfter = 2;
    const JobResult result = update(image(printer.model, 60000), context);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_FALSE(cmd.PortIsOpen);
    EXPECT_EQ(version(), before);
}

TEST_P(FirmwareUpdateTest, EachFaultEndsWithItsMessageAndThePortClosed)
{
    const SimFault faults[] = {SimFault::of(SimFault::Mode::RefuseStart),
                               SimFault::of(SimFault::Mode::LoseAck), SimFault::disconnectAfter(9000),
                               SimFault::of(SimFault::Mode::BadChecksum)};
    for (const SimFault &fault : faults) {
        SCOPED_TRACE(vexel::sim::faultText(fault).toStdString());
        // before is read again for each fault, since a lost acknowledgement in an earlier case may
        // have left the new version in place.
        before = version();
        sim->setFault(fault);
        RecordingContext context;
        const JobResult result = update(image(printer.model, 20000), context);
        sim.endCase();
        // A start only the stream way asks for is not refused by the others.
        if (fault.mode == SimFault::Mode::RefuseStart && !result)
            continue;
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->message.isEmpty());
        EXPECT_FALSE(cmd.PortIsOpen);
        // With its verdict lost the printer may still have taken the image: only the
        // update's report is judged then.
        if (fault.mode != SimFault::Mode::LoseAck) {
            EXPECT_EQ(version(), before);
        }
    }
}

// Six ways over four models; test names drop the model's hyphen and add the transport, e.g.
// VXR58_pty.
INSTANTIATE_TEST_SUITE_P(
    Ways, FirmwareUpdateTest,
    ::testing::Values(Way{"VX-I400T", 2, false, "5.09"}, Way{"VX-I400T", 2, true, "5.09"},
                      Way{"VX-R58", 1, false, "V20.04"}, Way{"VX-R58", 1, true, "V20.04"},
                      Way{"VX-D200V", 1, false, "V20.12"}, Way{"VX-M400T", 2, false, "2.40"}),
    [](const auto &info) {
        return QStringLiteral("%1_%2")
            .arg(S(info.param.model).remove(QLatin1Char('-')), info.param.pty ? S("pty") : S("tcp"))
            .toStdString();
    });
