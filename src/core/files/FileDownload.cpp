/*
 * Sends a host file into printer storage through a Download object, which holds references to the
 * command layer, the printer, the job context and the DownloadJob record inside the report.
 * RunFileDownload checks the name, opens a JobPort, then checks the image width, file size and
 * free space. It then calls announce, which sets the packet size; only after that is the packet
 * count worked out and sendAll run, looping over sendPacket. sendPacket advances the job's offset
 * and its sent count, and sendAll reads both for progress and for its end test. A one-second pause
 * comes before the stored list is read back.
 */
#include "files/FileDownload.h"
#include "files/DownloadNames.h"
#include "files/MonoBitmap.h"
#include "files/StorageSpace.h"
#include "files/StoredFiles.h"
#include "protocol/DownloadPackets.h"

#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/PacketAck.h"
#include "protocol/Vocabulary.h"

#include <QFile>

namespace
{

constexpr int FinishPauseMs = 1000;
constexpr quint16 ResolutionKeyNo = 253;

class Download
{
public:
    Download(CommandLayer &cmd, const StoragePrinter &printer, JobContext &context, DownloadJob &job)
        : m_cmd(cmd), m_printer(printer), m_context(context), m_job(job)
    {
    }

    // Every failure pairs the printer's text for the key with the last transport result.
    PrinterError failure(const char *key) const
    {
        return {m_printer.text(QString::fromLatin1(key)), m_cmd.LastTransportResult};
    }

    JobResult announce()
    {
        const int generation = m_cmd.ProtocolGeneration;
        // Generation 1 asks for the packet size first, then sends file_info and needs a 3-byte
        // reply that starts with "OK".
        if (generation == 1) {
            QByteArray reply;
            m_cmd.GetValueRaw(Key::pack_length, reply, 4);
            const std::optional<qint32> size = PacketSizeFromReply(reply);
            if (!size)
                return failure("FormDownloadFont_ErrIO");
            m_job.PacketSize = *size;
            QByteArray answer;
            const int got = m_cmd.SetValueAndRead(
                Key::file_info, FileInfoValue(m_job.Size, m_job.Kind, m_job.StoreName), answer, 3);
            if (got != 3 || !answer.startsWith("OK"))
                return failure("FormDownloadFont_ErrIO");
            return std::nullopt;
        }
        // Generation 2 announces with "do download" and needs exactly the two bytes "OK"; its
        // packet size is always the default.
        if (m_cmd.DoActionWithArgs(Act::download, Quoted(m_job.Kind.toLatin1()),
                                   CommandLayer::ToFrameBytes(m_job.StoreName)) != 0)
            return failure("FormDownloadFont_ErrIO");
        m_cmd.ReadPause(QStringLiteral("DL"));
        QByteArray answer(2, '\0');
        int got = 0;
        m_cmd.TimedRead(answer.data(), 2, got, 2, 100);
        if (got != 2 || answer != "OK")
            return failure("FormDownloadFont_ErrIO");
        m_job.PacketSize = DefaultPacketSize;
        return std::nullopt;
    }

    /// One packet: written, its acknowledgement read and judged whatever the read reported.
    JobResult sendPacket()
    {
        const bool keyFrames = m_cmd.ProtocolGeneration == 1;
        const QByteArray packet = keyFrames ? FilePacket(m_job.Data, m_job.Offset, m_job.PacketSize)
                                            : LegacyPacket(m_job.Data, m_job.Offset, m_job.PacketsSent);
        if (m_cmd.Write(packet) != 0)
            return failure("FormDownloadFont_ErrIO");
        // Generation 1 advances by the bytes actually carried: 1000 bytes in 512-byte packets
        // reach offsets 512 and then 1000. Generation 2 always adds the whole packet size.
        m_job.Offset +=
            keyFrames ? PayloadLength(m_job.Size, m_job.Offset, m_job.PacketSize) : m_job.PacketSize;
        // The count rises before the acknowledgement is read, so the first legacy packet carries
        // index 0 and the progress report already includes this packet.
        m_job.PacketsSent += 1;
        m_cmd.ReadPause(keyFrames ? QString() : QStringLiteral("DL"));
        const int wanted = keyFrames ? FileAckSize : LegacyAckSize;
        const QByteArray ack = ReadPacketAck(m_cmd, wanted);
        const AckVerdict verdict = keyFrames ? JudgeFileAck(ack) : JudgeLegacyAck(packet, ack);
        if (verdict == AckVerdict::BadChecksum)
            return failure("_Err_CheckSum");
        if (verdict != AckVerdict::Taken)
            return failure("FormDownloadFont_ErrIO");
        return std::nullopt;
    }

    JobResult sendAll()
    {
        // An empty file still sends one packet with an empty payload.
        do {
            // The cancel is checked before each packet, so it never cuts into a packet that was
            // already written.
            if (m_context.cancelled())
                return PrinterError{m_printer.text(QStringLiteral("Lang_Job_Cancelled")), 0, true};
            if (JobResult failed = sendPacket())
                return failed;
            // With 1000 bytes in 512-byte packets, progress reports 1 of 2 and then 2 of 2.
            const int unit = m_job.ProgressUnit;
            m_context.progress(m_job.PacketsSent * unit, m_job.PacketCount * unit,
                               FillFirst(FillFirst(m_printer.text(QStringLiteral("ProgressInfo")), 0,
                                                   QString::number(m_job.PacketsSent * unit)),
                                         1, QString::number(m_job.PacketCount * unit)));
        } while (m_job.PacketsSent < m_job.PacketCount);
        return std::nullopt;
    }

private:
    CommandLayer &m_cmd;
    const StoragePrinter &m_printer;
    JobContext &m_context;
    DownloadJob &m_job;
};

bool isTemplate(const QString &kind)
{
    return kind == QLatin1String("labels") || kind == QLatin1String("autoform");
}

/// The print resolution: key number 253 on a key-number printer, else "dpi"; 0 when
/// the printer did not tell.
int readResolution(CommandLayer &cmd, const StoragePrinter &printer)
{
    if (cmd.ProtocolGeneration == 1) {
        bool ok = false;
        int value = 0;
        // A probe that reports fewer than two results counts as no answer and gives 0.
        return cmd.GetKeyWordProbe(KindWord, ok, false, ResolutionKeyNo, value) >= 2 ? value : 0;
    }
    int count = 0;
    const QString reply =
        printer.keyParams ? cmd.GetValueTwoChunks(Key::dpi, count) : cmd.GetValue(Key::dpi, count);
    // A reply that is not a number also gives 0, which the caller treats as a failure.
    return CommandLayer::WithoutLineEnd(reply).trimmed().toInt();
}

/// The kind's list after the download, as the printer reports it.
QStringList refreshedList(CommandLayer &cmd, const StoragePrinter &printer, const QString &kind)
{
    // The input is drained before listing only for templates, and only on printers that have this
    // feature.
    const bool drain =
        isTemplate(kind) && printer.has(QStringLiteral("FTNNo_Tmp_Down_CleanBufWhenFinishStyle__01_IsY"));
    return StoredNames(cmd, printer, kind, drain);
}

} // namespace

JobResult RunFileDownload(CommandLayer &cmd, const StoragePrinter &printer, const DownloadRequest &request,
                          JobContext &context, DownloadReport &report, qint64 &freeSpace)
{
    DownloadJob &job = report.job;
    // The report's job is reset so that nothing from an earlier download carries over.
    job = DownloadJob{};
    job.Kind = request.kind;
    job.StoreName = request.storeName;
    Download download(cmd, printer, context, job);

    // A name that would break the announcement never reaches the printer.
    if (const FileNameFault fault = CheckDownloadFileName(job.StoreName); !fault.isEmpty())
        return PrinterError{printer.text(fault.key) + QLatin1Char(' ') + fault.detail};
    const JobPort port(cmd, printer.text, HeldProtocol);
    if (port.fault())
        return port.fault();

    if (request.checkImageWidth) {
        const int dpi = readResolution(cmd, printer);
        if (dpi <= 0)
            return download.failure("FormDownloadFont_ErrIO");
        const ImageResult width = CheckImageWidth(request.path, ImageWidthLimit(dpi));
        if (width != ImageResult::Ok)
            return PrinterError{printer.text(ImageResultKey(width))};
    }

    QFile file(request.path);
    if (!file.open(QIODevice::ReadOnly))
        return download.failure("_Err_FileNotExist");
    // The size limit is tested before the space query, so a file that is too large causes no
    // printer traffic.
    if (file.size() > MaxDownloadSize)
        return download.failure("_E_MRS");
    // The space is asked before every download; a printer that cannot tell is not held
    // against a figure it never gave.
    if (GetSpace(cmd, printer, freeSpace).ok && file.size() > freeSpace)
        return download.failure("_E_MRS");
    // report.freeSpace takes whatever freeSpace holds after the query, whether or not the query
    // succeeded.
    report.freeSpace = freeSpace;
    job.Data = file.readAll();
    job.Size = qint32(job.Data.size());
    // The rename happens after the name check and before the announcement, so a ZPL generation-2
    // printer without the opt-out feature stores label.prn as label.zpl.prn.
    if (isTemplate(job.Kind) && cmd.ProtocolGeneration == 2 &&
        !printer.has(QStringLiteral("FTNNo_Tmp_FileNameWithPPLStyle__01_IsN")))
        job.StoreName = TemplateStoreName(job.StoreName, printer.printerLanguage);

    if (JobResult failed = download.announce())
        return failed;
    job.PacketsSent = 0;
    job.Offset = 0;
    job.ProgressUnit = 1;
    // The count needs the packet size that announce has just set, so this line must stay after
    // that call.
    job.PacketCount = PacketCountFor(job.Size, job.PacketSize);
    if (JobResult failed = download.sendAll())
        return failed;

    cmd.Sleep(FinishPauseMs);
    report.storedNames = refreshedList(cmd, printer, job.Kind);
    return std::nullopt;
}
