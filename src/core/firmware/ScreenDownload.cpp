/*
 * Sends display firmware, display resources or a boot logo to a printer and waits for the printer
 * to install it. RunScreenDownload resets the caller's report and drives ScreenDownload::run. run
 * checks the logo ID, loads the file (building the logo from a PNG unless told otherwise), opens
 * the port, checks logo capacity, announces the file, transfers the packets, starts the
 * installation and polls its reports. Protocol generation 1 selects key-number frames; any other
 * generation uses text frames. The two differ in announcement, packet layout, acknowledgement size
 * and report layout. Transfer counters live in report.job, which the caller sees.
 */
#include "firmware/ScreenDownload.h"
#include "firmware/LogoImage.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/DownloadPackets.h"
#include "protocol/JobPort.h"
#include "protocol/PacketAck.h"
#include "protocol/Vocabulary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

namespace
{

// Waited once before the first announcement read, and a second time unless the printer has the
// WaitLong feature.
constexpr int AnnounceSettleMs = 500;
constexpr int AnnounceReadIntervalMs = 1000;
// The first read has no pause before it, so 16 reads span about 15 seconds and 121 reads about two
// minutes.
constexpr int AnnounceReads = 16;
constexpr int AnnounceReadsLong = 121;
// Passed to ReadPacketAck as its try count and its pause between tries.
constexpr int AckTries = 10;
constexpr int AckIntervalMs = 300;
constexpr int ResourcesFirstAckPauseMs = 50;
constexpr int InstallStartPauseMs = 20;
constexpr int InstallPollMs = 50;
// A key-frame installation report: bytes 4 to 7 hold the installed count, little-endian, and byte
// 8 holds the status.
constexpr int KeyReportSize = 12;
constexpr int TextReportSize = 5;

// Printers with this feature get the long announcement wait, an early Announcing stage, and a
// short sleep instead of ReadPause before the first resources acknowledgement.
const QString WaitLong = QStringLiteral("FTNNo_Down_LcdResources_Wait01_Type01");

// Holds references only; the caller's objects must outlive it, and m_job aliases m_report.job.
class ScreenDownload
{
public:
    ScreenDownload(CommandLayer &cmd, const ScreenPrinter &printer, const ScreenRequest &request,
                   JobContext &context, ScreenReport &report)
        : m_cmd(cmd), m_printer(printer), m_request(request), m_context(context), m_report(report),
          m_job(report.job)
    {
    }

    // Pairs the language text with the command layer's last transport result.
    PrinterError failure(const QString &key) const
    {
        return {m_printer.text(key), m_cmd.LastTransportResult};
    }
    PrinterError cancelledError() const
    {
        return {m_printer.text(QStringLiteral("Lang_Job_Cancelled")), 0, true};
    }

    JobResult run();

private:
    // Generation 1 selects key-number frames; every other generation falls to text frames.
    bool keyFrames() const { return m_cmd.ProtocolGeneration == 1; }
    bool isLogo() const { return m_request.kind == DisplayKind::Logo; }
    // stageChanged is optional; an empty function is simply skipped.
    void stage(ScreenStage stage) const
    {
        if (m_request.stageChanged)
            m_request.stageChanged(stage);
    }

    JobResult loadData();
    JobResult checkLogoCapacity();
    JobResult announce();
    bool announceKeyFrames();
    bool announceTextFrames();
    JobResult sendPacket();
    JobResult transfer();
    /// Starts the installation; true when the download already ended with the transfer.
    bool startInstall();
    JobResult install();
    /// One installation report judged; true when the installation is complete.
    std::optional<bool> takeReport(const QByteArray &report, bool first, JobResult &failed);

    CommandLayer &m_cmd;
    const ScreenPrinter &m_printer;
    const ScreenRequest &m_request;
    JobContext &m_context;
    ScreenReport &m_report;
    DownloadJob &m_job;
};

// The size limit is checked before the file is read. For a built logo, Size is taken from the
// converted data, so the capacity check and the announcement use the built size, not the PNG's.
JobResult ScreenDownload::loadData()
{
    QFile file(m_request.path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("_Err_FileNotExist"));
    if (file.size() > MaxDownloadSize)
        return failure(QStringLiteral("_E_MRS"));
    m_job.Data = file.readAll();
    if (isLogo() && !m_request.sendPictureUnchanged) {
        const std::optional<PngHeader> header = PngHeaderOf(m_job.Data);
        if (!header)
            return failure(QStringLiteral("_E_IC"));
        if (const QString fault = LogoSizeFault(header->width, header->height); !fault.isEmpty())
            return failure(fault);
        const std::optional<QByteArray> logo = LogoImageFromPng(m_job.Data);
        if (!logo)
            return failure(QStringLiteral("_E_IC"));
        m_job.Data = *logo;
    }
    m_job.Size = qint32(m_job.Data.size());
    return std::nullopt;
}

/// The logo capacity for the ID: 4 bytes, little-endian.
JobResult ScreenDownload::checkLogoCapacity()
{
    // Asks for the capacity of this logo ID, then expects exactly 4 answer bytes.
    if (m_cmd.Write(CommandLayer::GetValueArgFrame(Key::lcd_logo_capacity,
                                                   CommandLayer::ToFrameBytes(m_request.logoId))) != 0)
        return failure(QStringLiteral("msgPNR"));
    m_cmd.ReadPause();
    QByteArray answer(4, '\0');
    int got = 0;
    m_cmd.TimedRead(answer.data(), 4, got, 3, 100);
    if (got != 4)
        return failure(QStringLiteral("msgPNR"));
    // The capacity is stored even when ignoreCapacity skips the check. For example, capacity 40000
    // against a 50000-byte logo fails with "mNoSP". The comparison is done in qint64 so capacities
    // above the qint32 range still compare correctly.
    m_report.logoCapacity = qFromLittleEndian<quint32>(answer.constData());
    if (!m_request.ignoreCapacity && qint64(m_report.logoCapacity) < m_job.Size)
        return failure(QStringLiteral("mNoSP"));
    return std::nullopt;
}

// The printer chooses the packet size. ProgressUnit turns packets into KiB: 4096 gives 4, while
// 512 gives 1 through qMax. The file_info answer must be exactly 3 bytes long and start with "OK".
bool ScreenDownload::announceKeyFrames()
{
    QByteArray reply;
    m_cmd.GetValueRaw(Key::pack_length, reply, 4);
    const std::optional<qint32> size = PacketSizeFromReply(reply);
    if (!size)
        return false;
    m_job.PacketSize = *size;
    m_job.ProgressUnit = qMax(1, *size / 1024);
    QByteArray answer;
    const int got = m_cmd.SetValueAndRead(
        Key::file_info, ScreenFileInfoValue(m_request.kind, m_job.Size, m_job.StoreName), answer, 3);
    if (got != 3 || !answer.startsWith("OK"))
        return false;
    stage(ScreenStage::Announcing);
    return true;
}

// Text frames use the default packet size and count progress in packets. A logo is announced with
// its quoted ID and size. Firmware and resources send the download action, then write "name,size,"
// as a separate frame.
bool ScreenDownload::announceTextFrames()
{
    m_job.PacketSize = DefaultPacketSize;
    m_job.ProgressUnit = 1;
    const QByteArray size = QByteArray::number(m_job.Size);
    if (isLogo()) {
        if (m_cmd.DoActionWithArgs(Act::lcd_logo_download,
                                   Quoted(CommandLayer::ToFrameBytes(m_request.logoId)), size) != 0)
            return false;
    } else {
        const QByteArray &what =
            m_request.kind == DisplayKind::Firmware ? Act::lcd_firmware : Act::lcd_resources;
        const QByteArray name = CommandLayer::ToFrameBytes(m_job.StoreName);
        if (m_cmd.DoActionWithArgs(Act::download, what, name) != 0 ||
            m_cmd.Write(name + ',' + size + ',') != 0)
            return false;
    }
    const bool waitLong = m_printer.has(WaitLong);
    m_cmd.Sleep(AnnounceSettleMs);
    if (waitLong)
        stage(ScreenStage::Announcing);
    else
        m_cmd.Sleep(AnnounceSettleMs);
    QByteArray answer(2, '\0');
    int got = 0;
    // Stops as soon as any byte arrives. Cancellation is checked before every read.
    for (int read = 0; read < (waitLong ? AnnounceReadsLong : AnnounceReads) && got == 0; ++read) {
        if (m_context.cancelled())
            return false;
        if (read > 0)
            m_cmd.Sleep(AnnounceReadIntervalMs);
        m_cmd.Read(answer.data(), 2, got);
    }
    // When the answer came split, one more timed read fetches the second byte.
    if (got == 1) {
        int more = 0;
        m_cmd.TimedRead(answer.data() + 1, 1, more, 2, 100);
        got += more;
    }
    return got == 2 && answer == "OK";
}

// Cancellation is checked before the verdict, so a cancel during the announcement wait reports
// cancellation rather than a printer failure. The counters are reset here, right before the
// transfer.
JobResult ScreenDownload::announce()
{
    const bool taken = keyFrames() ? announceKeyFrames() : announceTextFrames();
    if (m_context.cancelled())
        return cancelledError();
    if (!taken)
        return failure(QStringLiteral("msgPNR"));
    m_job.PacketsSent = 0;
    m_job.Offset = 0;
    m_job.PacketCount = PacketCountFor(m_job.Size, m_job.PacketSize);
    return std::nullopt;
}

JobResult ScreenDownload::sendPacket()
{
    // Key frames are cut by offset and packet size; text frames are cut by offset and packet
    // index.
    const QByteArray packet = keyFrames() ? FilePacket(m_job.Data, m_job.Offset, m_job.PacketSize)
                                          : LegacyPacket(m_job.Data, m_job.Offset, m_job.PacketsSent);
    if (m_cmd.Write(packet) != 0)
        return failure(QStringLiteral("FormDownloadFont_ErrIO"));
    const bool first = m_job.PacketsSent == 0;
    // For key frames, Offset advances by the payload actually sent, so a short last packet counts
    // only its bytes. For text frames it advances by the whole packet size.
    m_job.Offset +=
        keyFrames() ? PayloadLength(m_job.Size, m_job.Offset, m_job.PacketSize) : m_job.PacketSize;
    m_job.PacketsSent += 1;
    // ReadPause gets "DL" for the first packet and for every text-frame packet, and an empty
    // argument for later key-frame packets.
    if (first && m_request.kind == DisplayKind::Resources && m_printer.has(WaitLong))
        m_cmd.Sleep(ResourcesFirstAckPauseMs);
    else
        m_cmd.ReadPause(first || !keyFrames() ? QStringLiteral("DL") : QString());
    const int wanted = keyFrames() ? FileAckSize : LegacyAckSize;
    const QByteArray ack = ReadPacketAck(m_cmd, wanted, AckTries, AckIntervalMs);
    const AckVerdict verdict = keyFrames() ? JudgeFileAck(ack) : JudgeLegacyAck(packet, ack);
    // A checksum refusal gets its own text; any other verdict except Taken reads as an I/O error.
    if (verdict == AckVerdict::BadChecksum)
        return failure(QStringLiteral("_Err_CheckSum"));
    if (verdict != AckVerdict::Taken)
        return failure(QStringLiteral("FormDownloadFont_ErrIO"));
    return std::nullopt;
}

// The do-while sends one packet before comparing counts, so a PacketCount of 0 still sends one.
// Progress is scaled by the unit: with unit 4, 3 of 10 packets shows 12 of 40.
JobResult ScreenDownload::transfer()
{
    stage(ScreenStage::Transfer);
    const int unit = m_job.ProgressUnit;
    do {
        if (m_context.cancelled())
            return cancelledError();
        if (JobResult failed = sendPacket())
            return failed;
        const QString line =
            ScreenPrinter::fillFirst(ScreenPrinter::fillFirst(m_printer.text(QStringLiteral("ProgressInfo")),
                                                              0, QString::number(m_job.PacketsSent * unit)),
                                     1, QString::number(m_job.PacketCount * unit));
        m_context.progress(m_job.PacketsSent * unit, m_job.PacketCount * unit, line);
    } while (m_job.PacketsSent < m_job.PacketCount);
    return std::nullopt;
}

// A key-frame logo sends no installation command. A key-frame firmware or resources file sends its
// update action. In both cases installation polling follows.
bool ScreenDownload::startInstall()
{
    m_cmd.Sleep(InstallStartPauseMs);
    if (keyFrames()) {
        if (!isLogo())
            m_cmd.DoActionKeepOpen(m_request.kind == DisplayKind::Firmware ? Act::lcd_update_firmfile
                                                                           : Act::lcd_update_resources);
        return false;
    }
    if (isLogo()) {
        m_cmd.DoActionKeepOpen(Act::update_lcd_logo);
        return false;
    }
    const bool firmware = m_request.kind == DisplayKind::Firmware;
    const QString endsHere = firmware
                                 ? QStringLiteral("FTNNo_Down_LcdFirmware__AfterStage01FinishCmd__Type01")
                                 : QStringLiteral("FTNNo_Down_LcdResources__AfterStage01FinishCmd__Type01");
    // On printers whose download ends after stage one, this builds a success text such as "[type]"
    // plus two texts. Returning true skips installation polling.
    if (m_printer.has(endsHere)) {
        m_report.successText = QLatin1Char('[') +
                               m_printer.text(firmware ? QStringLiteral("cmbDFUType_Item2")
                                                       : QStringLiteral("cmbDFUType_Item3")) +
                               QLatin1Char(']') + m_printer.text(QStringLiteral("_DownloadSuccess")) +
                               m_printer.text(QStringLiteral("Lang_All_00210081_14"));
        return true;
    }
    m_cmd.DoActionKeepOpen(firmware ? Act::lcd_firmware_2 : Act::lcd_resources_2);
    return false;
}

// nullopt means no usable report: it was too short, or failed was set. The first accepted report
// only fixes the maximum; later reports give the installed count.
std::optional<bool> ScreenDownload::takeReport(const QByteArray &report, bool first, JobResult &failed)
{
    if (keyFrames()) {
        if (report.size() < KeyReportSize)
            return std::nullopt;
        // Status 0 or 1 is accepted, but completion needs status 0.
        if (quint8(report.at(8)) > 1) {
            failed = failure(QStringLiteral("Lang_Screen_InstallFailed"));
            return std::nullopt;
        }
        if (first) {
            // The maximum is the size in KiB, rounded up: 5000 bytes gives 5.
            m_report.installMax = int((qint64(m_job.Size) + 1023) / 1024);
            return false;
        }
        m_report.installed = int(qFromLittleEndian<quint32>(report.constData() + 4));
        return m_report.installed == m_report.installMax && report.at(8) == 0;
    }
    if (report.size() < 4)
        return std::nullopt;
    // Text reports are read as 5 bytes, but only the first 4 (little-endian) are used.
    const int value = int(qFromLittleEndian<quint32>(report.constData()));
    if (first) {
        m_report.installMax = value;
        return false;
    }
    m_report.installed = value;
    return m_report.installed == m_report.installMax;
}

// The quiet timer restarts only on an accepted report. The job fails once no report has been
// accepted for installTimeoutMs. Polls run every 50 ms.
JobResult ScreenDownload::install()
{
    stage(ScreenStage::Install);
    const QString pattern = m_printer.text(keyFrames() ? QStringLiteral("UInfo1") : QStringLiteral("UInfo"));
    bool first = true;
    QElapsedTimer quiet;
    quiet.start();
    for (;;) {
        if (m_context.cancelled())
            return cancelledError();
        QByteArray report(keyFrames() ? KeyReportSize : TextReportSize, '\0');
        int got = 0;
        m_cmd.Read(report.data(), int(report.size()), got);
        // got may be short or negative; qMax keeps the truncation at zero or more.
        report.truncate(qMax(got, 0));
        JobResult failed;
        const std::optional<bool> complete = takeReport(report, first, failed);
        if (failed)
            return failed;
        if (complete) {
            first = false;
            quiet.restart();
            m_context.progress(m_report.installed, m_report.installMax,
                               ScreenPrinter::fillFirst(
                                   ScreenPrinter::fillFirst(pattern, 0, QString::number(m_report.installed)),
                                   1, QString::number(m_report.installMax)));
            if (*complete)
                return std::nullopt;
        } else if (quiet.elapsed() > m_request.installTimeoutMs) {
            return failure(QStringLiteral("Lang_Screen_InstallTimeout"));
        }
        m_cmd.Sleep(InstallPollMs);
    }
}

// The logo ID and the file are checked before the port opens, so those failures never touch the
// printer. The port object lives until run returns.
JobResult ScreenDownload::run()
{
    if (isLogo() && m_request.logoId.trimmed().isEmpty())
        return failure(QStringLiteral("mNID"));
    if (JobResult failed = loadData())
        return failed;
    const JobPort port(m_cmd, m_printer.text,
                       [this](CommandLayer &c) { return ProbeModelProtocol(c, m_printer.model); });
    if (port.fault())
        return port.fault();
    // The capacity is asked only for a built logo; an unchanged picture skips it.
    if (isLogo() && !m_request.sendPictureUnchanged)
        if (JobResult failed = checkLogoCapacity())
            return failed;
    if (JobResult failed = announce())
        return failed;
    if (JobResult failed = transfer())
        return failed;
    if (startInstall())
        return std::nullopt;
    return install();
}

} // namespace

// Entries are indexed by the DisplayKind value (0, 1, 2). Resources of 1234 bytes named "a.bin"
// give "len:1234;type:lcd_resources;name:a.bin;".
QString ScreenFileInfoValue(DisplayKind kind, qint32 size, const QString &storeName)
{
    static const QString types[] = {QStringLiteral("lcd_firmfile"), QStringLiteral("lcd_resources"),
                                    QString::fromUtf8("屏幕LOGO下载")};
    return QStringLiteral("len:%1;type:%2;name:%3;").arg(size).arg(types[int(kind)], storeName);
}

JobResult RunScreenDownload(CommandLayer &cmd, const ScreenPrinter &printer, const ScreenRequest &request,
                            JobContext &context, ScreenReport &report)
{
    // The report is reset before the run, so nothing from an earlier job remains. The default
    // success text is filled only when startInstall set none.
    report = ScreenReport{};
    report.job.Kind = QStringLiteral("screen");
    report.job.StoreName = request.storeName;
    ScreenDownload download(cmd, printer, request, context, report);
    JobResult result = download.run();
    if (!result && report.successText.isEmpty())
        report.successText = printer.text(QStringLiteral("_DownloadSuccess"));
    return result;
}
