// The firmware jobs against a scripted printer: what goes on the wire, how each
// answer is judged, and that every path ends with the port closed.
#include "../protocol/CommandLayerFixture.h"

#include "firmware/EnvDownload.h"
#include "firmware/FirmwareFrames.h"
#include "firmware/HeaderImageUpdate.h"
#include "firmware/OtaDownload.h"
#include "firmware/StreamUpdate.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

namespace
{

// Records each progress call as a (done, total) pair. It reports cancelled once cancelAfter calls
// have been recorded; the default of -1 never cancels.
class RecordingContext : public JobContext
{
public:
    bool cancelled() const override { return cancelAfter >= 0 && int(steps.size()) >= cancelAfter; }
    void progress(int done, int total, const QString &) override { steps.append({done, total}); }
    QList<QPair<int, int>> steps;
    int cancelAfter = -1;
};

// Taken and Refused differ only in their last byte. Tests queue them as the printer's answer to
// each packet.
const QByteArray Taken = QByteArray::fromHex("1B1C260000000000");
const QByteArray Refused = QByteArray::fromHex("1B1C260000000001");

class FirmwareJobsTest : public CommandLayerTest
{
protected:
    // Writes the bytes to fw.img in the temporary directory, replacing any earlier image. The
    // QFile closes when it leaves scope, so the bytes are on disk before a job opens the path.
    QString writeImage(const QByteArray &bytes)
    {
        const QString path = dir.filePath(QStringLiteral("fw.img"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    /// The writes that carry an "ota" packet, as (offset, length).
    QList<QPair<quint32, quint32>> otaPackets()
    {
        QList<QPair<quint32, quint32>> packets;
        for (const QByteArray &w : link.state().written) {
            // Only writes that begin with the OTA head and are long enough to hold the offset and
            // length fields are counted. Start frames, raw data and the end marker are skipped.
            if (w.startsWith(OtaHead()) && w.size() >= OtaPacketHeadSize)
                packets.append({qFromLittleEndian<quint32>(w.constData() + 17),
                                qFromLittleEndian<quint32>(w.constData() + 21)});
        }
        return packets;
    }
    /// Every path closes the port it opened.
    void expectClosed()
    {
        // Checks both the command layer's flag and that the link saw as many closes as opens, so a
        // second open left unclosed is caught.
        EXPECT_FALSE(cmd.PortIsOpen);
        EXPECT_EQ(link.state().opens, link.state().closes);
    }

    QTemporaryDir dir;
    FirmwarePrinter printer;
    RecordingContext context;
    DownloadJob job;
    FirmwareReport report;
};

} // namespace

TEST_F(FirmwareJobsTest, KeyFramePrinterGetsThreePacketsForA20000ByteImageThenTheEndMarker)
{
    printer.model = QStringLiteral("VX-R58"); // probed by its version: any answer means key-number frames
    link.answer("V20.03.01");
    // The image is 20000 bytes at the default 8192 per packet, so it needs three packets: two full
    // ones and 20000 − 16384 = 3616 bytes. Each packet consumes one Taken, and a single zero byte
    // after the end marker is the success verdict.
    link.answer({}); // "pack_length": no answer keeps 8192
    for (int i = 0; i < 3; ++i)
        link.answer(Taken);
    link.answer(QByteArray(1, '\0')); // the printer's verdict on "^END"
    const JobResult result =
        RunStreamUpdate(cmd, printer, {writeImage(QByteArray(20000, 'f'))}, context, job, report);
    // A JobResult that tests true carries a failure or cancellation; an empty one means the job
    // succeeded.
    ASSERT_FALSE(result) << result->message.toStdString();
    const QList<QPair<quint32, quint32>> expected = {{0, 8192}, {8192, 8192}, {16384, 3616}};
    EXPECT_EQ(otaPackets(), expected);
    EXPECT_EQ(link.lastWritten(), EndMarker);
    EXPECT_EQ(report.message, QStringLiteral("msgUS\r\nmsgARP"));
    EXPECT_EQ(context.steps.last(), qMakePair(24, 24)); // KiB: 3 packets of 8
    expectClosed();
}

TEST_F(FirmwareJobsTest, ReportedPacketSizeSetsPacketsAndProgressUnit)
{
    printer.model = QStringLiteral("VX-R58");
    link.answer("V20.03.01");
    link.answer(QByteArray::fromHex("00040000"));
    for (int i = 0; i < 3; ++i)
        link.answer(Taken);
    link.answer(QByteArray(1, '\0'));
    ASSERT_FALSE(RunStreamUpdate(cmd, printer, {writeImage(QByteArray(2100, 'f'))}, context, job, report));
    // A reported 1024 sets both the packet size and a progress unit of 1 per packet. 2100 bytes
    // then go out as 1024, 1024 and 52.
    EXPECT_EQ(job.PacketSize, 1024);
    EXPECT_EQ(job.ProgressUnit, 1);
    const QList<QPair<quint32, quint32>> expected = {{0, 1024}, {1024, 1024}, {2048, 52}};
    EXPECT_EQ(otaPackets(), expected);
}

TEST_F(FirmwareJobsTest, StreamFailuresEndJudgedWithThePortClosed)
{
    // Each case: the generation-1 printer's answers after the probe, and the message.
    const struct {
        const char *name;
        QList<QByteArray> answers;
        QString message;
    } cases[] = {
        {"packet size 0", {QByteArray(4, '\0')}, QStringLiteral("Lang_Fw_BadPacketSize")},
        {"packet refused", {{}, Refused}, QStringLiteral("msgUF\r\nmsgRP")},
        {"acknowledgement lost", {{}, {}}, QStringLiteral("msgUF\r\nmsgRP")},
        {"image refused at the end",
         {{}, Taken, QByteArray(1, '\3')},
         QStringLiteral("msgUF\r\nmsgRP\r\nLang_Fw_ResultCode")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the link clears queued answers and recorded writes, so each case runs on its
        // own script; context, job and report carry over between cases.
        link.state() = {};
        printer.model = QStringLiteral("VX-R58");
        link.answer("V20.03.01");
        for (const QByteArray &a : c.answers)
            link.answer(a);
        const JobResult result =
            RunStreamUpdate(cmd, printer, {writeImage(QByteArray(100, 'f'))}, context, job, report);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->message, c.message);
        expectClosed();
    }
}

TEST_F(FirmwareJobsTest, TextPrinterStreamNeedsOkToStartAndAVerdictAtTheEnd)
{
    // The printer refuses the start with the single byte 58h.
    link.answer(QByteArray::fromHex("58"));
    // With the printer's default model, the job sends a start frame naming fw.img and its 100
    // bytes and needs OK back before streaming.
    JobResult result =
        RunStreamUpdate(cmd, printer, {writeImage(QByteArray(100, 'f'))}, context, job, report);
    ASSERT_TRUE(result);
    // The refusal message is msgPNR followed by the fault that StreamStartFault gives for that
    // byte.
    EXPECT_EQ(result->message, QStringLiteral("msgPNR(ERRNO:03)"));
    EXPECT_TRUE(link.lastWritten().endsWith("fw.img,100,"));
    expectClosed();

    // Started, streamed, but no verdict after "^END": not a success.
    link.state() = {};
    link.answer("OK");
    result = RunStreamUpdate(cmd, printer, {writeImage(QByteArray(100, 'f'))}, context, job, report);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->message, QStringLiteral("msgUF\r\nmsgRP"));
    EXPECT_EQ(link.lastWritten(), EndMarker);
    // After OK the image goes out as one raw 100-byte write just before the end marker, not in OTA
    // packets.
    EXPECT_EQ(link.state().written.at(link.state().written.size() - 2), QByteArray(100, 'f'));
    expectClosed();
}

TEST_F(FirmwareJobsTest, CancelStopsBetweenPacketsAndClosesThePort)
{
    printer.model = QStringLiteral("VX-R58");
    link.answer("V20.03.01");
    link.answer(QByteArray::fromHex("00040000"));
    link.answer(Taken);
    link.answer(Taken);
    // The 5000 bytes would take five packets of 1024. Cancel is checked between packets; with
    // cancelAfter at 2 it takes effect after the second packet, so no third packet and no end
    // marker are sent.
    context.cancelAfter = 2;
    const JobResult result =
        RunStreamUpdate(cmd, printer, {writeImage(QByteArray(5000, 'f'))}, context, job, report);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->cancelled);
    EXPECT_EQ(otaPackets().size(), 2);
    EXPECT_NE(link.lastWritten(), EndMarker);
    expectClosed();
}

TEST_F(FirmwareJobsTest, GenerationZeroFailsWithThePortClosed)
{
    printer.model = QStringLiteral("VX-I600V"); // probed by version; no answer: generation 0
    const JobResult result =
        RunStreamUpdate(cmd, printer, {writeImage(QByteArray(100, 'f'))}, context, job, report);
    ASSERT_TRUE(result);
    // Without a version answer the job refuses with the I/O error key, yet it still closes the
    // port it opened.
    EXPECT_EQ(result->message, QStringLiteral("FormDownloadFont_ErrIO"));
    expectClosed();
}

TEST_F(FirmwareJobsTest, ImageOfExactlyTheHeaderSendsOnlyTheHeader)
{
    // Replies become readable as frames go out; the head's answer is read after the head.
    link.answer(QByteArray(1, '\0')); // the head is taken
    link.answer(QByteArray(1, '\0')); // the verdict on the image
    // An image of exactly 76 bytes has no body. Three writes go out: the dfu command, the head
    // itself, then reset_printer. The first progress step is (0, 0).
    const QByteArray head = QByteArray(76, 'h');
    const JobResult result = RunHeaderImageUpdate(cmd, printer, {writeImage(head)}, context, report);
    ASSERT_FALSE(result) << result->message.toStdString();
    const QList<QByteArray> &written = link.state().written;
    ASSERT_EQ(written.size(), 3);
    EXPECT_TRUE(written.at(0).endsWith("do \"dfu\"\r\n"));
    EXPECT_EQ(written.at(1), head);
    EXPECT_TRUE(written.at(2).endsWith("do \"reset_printer\"\r\n"));
    EXPECT_EQ(context.steps.first(), qMakePair(0, 0));
    expectClosed();
}

TEST_F(FirmwareJobsTest, HeaderImageRefusedByTheResultCodeIsAFailure)
{
    link.answer(QByteArray(1, '\0')); // the head is taken
    link.answer(QByteArray(1, '\3')); // the verdict: checksum wrong
    // The 1500-byte body goes out after the head, and the nonzero verdict fails the job. The
    // message carries both the fail and ResultCode keys, and no reset is sent.
    const JobResult result =
        RunHeaderImageUpdate(cmd, printer, {writeImage(QByteArray(76 + 1500, 'h'))}, context, report);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->message.contains(QStringLiteral("Lang_Word_fail")));
    EXPECT_TRUE(result->message.contains(QStringLiteral("Lang_Fw_ResultCode")));
    EXPECT_EQ(link.state().written.size(), 4); // dfu, head, 1024, 476: no reset
    expectClosed();
}

TEST_F(FirmwareJobsTest, EnvironmentCountsOnlyAZeroResultAsSuccess)
{
    QFile env(dir.filePath(QStringLiteral("env.txt")));
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    env.write("serial=\n");
    env.close();
    // A zero verdict gives an empty result and 3 gives a failure; in both runs the same three
    // frames are written.
    for (const char verdict : {'\0', '\x03'}) {
        link.state() = {};
        link.answer(QByteArray(1, '\0'));    // header taken
        link.answer(QByteArray(1, verdict)); // block judged
        const JobResult result = RunEnvDownload(cmd, printer, dir.path(), QStringLiteral("123"), report);
        EXPECT_EQ(bool(result), verdict != 0);
        ASSERT_EQ(link.state().written.size(), 3);
        // The third frame is the whole 65536-byte environment block, with the serial completing
        // the file's last line just after the four-byte checksum.
        EXPECT_EQ(link.state().written.at(2).size(), 65536);
        EXPECT_EQ(link.state().written.at(2).mid(4, 11), QByteArray("serial=123\0", 11));
        expectClosed();
    }
    link.state() = {};
    // A serial of only spaces fails without writing anything to the link.
    EXPECT_TRUE(RunEnvDownload(cmd, printer, dir.path(), QStringLiteral("  "), report));
    EXPECT_TRUE(link.state().written.isEmpty());
}

TEST_F(FirmwareJobsTest, OtaResendsARefusedPacketAndNeverCountsARefusedLastPacket)
{
    // A zero delay keeps the job from waiting during the test.
    printer.otaDelayMs = 0;
    link.answer(QByteArray::fromHex("00100000")); // 4096
    // Packet 1 is refused once, then taken; the last packet is refused every time.
    link.answer(Refused);
    link.answer(Taken);
    for (int i = 0; i < 4; ++i)
        link.answer(Refused);
    const JobResult result =
        RunOtaDownload(cmd, printer, {writeImage(QByteArray(5000, 'o')), false, 1}, context, report);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->message.contains(QStringLiteral("Lang_Fw_PacketRefused")));
    const QList<QPair<quint32, quint32>> expected = {{0, 4096},   {0, 4096},   {4096, 904},
                                                     {4096, 904}, {4096, 904}, {4096, 904}};
    EXPECT_EQ(otaPackets(), expected);
    expectClosed();
}

TEST_F(FirmwareJobsTest, OtaUpgradeAsksTheUpdateStateAndReconnects)
{
    // The image options here select generation 2. The job asks the size, sends the request (which
    // gets no reply), reopens the port, asks the size again and repeats the request. Only then
    // does the single 1000-byte packet go out and get taken.
    printer.otaDelayMs = 100;
    link.answer(QByteArray::fromHex("00040000")); // before the request
    link.answer({});                              // the request itself
    link.answer(QByteArray::fromHex("00040000")); // after the reconnect
    link.answer({});                              // the request again
    link.answer(Taken);
    const JobResult result =
        RunOtaDownload(cmd, printer, {writeImage(QByteArray(1000, 'o')), false, 2}, context, report);
    ASSERT_FALSE(result) << result->message.toStdString();
    const QList<QByteArray> &written = link.state().written;
    // A write equal to the bare OTA head is a request, as opposed to a packet carrying data.
    const int requests = int(std::count(written.begin(), written.end(), OtaHead()));
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(link.state().opens, 2);
    EXPECT_EQ(otaPackets().size(), 1);
    expectClosed();
}
