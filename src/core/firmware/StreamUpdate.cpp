/*
 * Streams a firmware image to the printer. RunStreamUpdate loads the image, opens the port,
 * records the old version, drains input and prepares by protocol generation. Generation 1 takes
 * the printer's packet size and sends OTA packets, each acknowledged. Other generations send a
 * start frame, then raw chunks with no per-chunk acknowledgement. After "^END" and the printer's
 * verdict, the port closes at the end of its block, then the job waits for the printer's return.
 * StreamSender and the caller share the DownloadJob's counters.
 */
#include "firmware/StreamUpdate.h"
#include "firmware/FirmwareFrames.h"
#include "firmware/FirmwareSteps.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/PacketAck.h"
#include "protocol/Vocabulary.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtEndian>

using namespace FirmwareSteps;

namespace
{

// The start reply gets up to 15 reads, 1 s apart.
constexpr int StartTries = 15;
constexpr int StartIntervalMs = 1000;
constexpr int ResultTries = 5;
constexpr int ResultIntervalMs = 1000;

class StreamSender
{
public:
    // The clock starts at construction, before the port opens, so the time-left rate also counts
    // the preparation time.
    StreamSender(CommandLayer &cmd, const FirmwarePrinter &printer, JobContext &context, DownloadJob &job)
        : m_cmd(cmd), m_printer(printer), m_context(context), m_job(job)
    {
        m_clock.start();
    }

    QString text(const char *key) const { return m_printer.text(QString::fromLatin1(key)); }
    PrinterError failed() const { return Failure(m_cmd, m_printer, UpdateFailedText(m_printer)); }

    /// Generation 1: the printer's own packet size, checked; no start frame.
    JobResult prepareKeyFrames()
    {
        QByteArray reply;
        m_cmd.GetValueRaw(DevKey::pack_length, reply, 4);
        const std::optional<qint32> size = StreamPacketSize(reply);
        if (!size)
            return Failure(m_cmd, m_printer,
                           text("Lang_Fw_BadPacketSize").arg(qFromLittleEndian<quint32>(reply.constData())));
        m_job.PacketSize = *size;
        return std::nullopt;
    }

    /// Generation 2: the start frame, then "OK" within fifteen seconds.
    JobResult prepareRawStream()
    {
        m_job.PacketSize = StreamPacketDefault;
        if (m_cmd.Write(StreamStartFrame(m_job.StoreName, m_job.Size)) != 0)
            return failed();
        QByteArray reply(5, '\0');
        int got = 0;
        // Each read follows a one-second sleep; the loop stops once any byte arrives. An empty
        // StreamStartFault means the printer accepted.
        for (int attempt = 0; attempt < StartTries && got == 0; ++attempt) {
            if (m_context.cancelled())
                return Cancelled(m_printer);
            m_cmd.Sleep(StartIntervalMs);
            m_cmd.Read(reply.data(), int(reply.size()), got);
        }
        reply.truncate(qMax(got, 0));
        if (const QString fault = StreamStartFault(reply); !fault.isEmpty())
            return Failure(m_cmd, m_printer, text("msgPNR") + fault);
        return std::nullopt;
    }

    JobResult sendPacket(bool keyFrames)
    {
        // The last packet is shortened to what remains. For example, size 10000, packet 4096 and
        // offset 8192 give 1808 bytes.
        const qint32 n = qMin(m_job.PacketSize, m_job.Size - m_job.Offset);
        const QByteArray bytes =
            keyFrames ? OtaPacket(m_job.Data, m_job.Offset, n) : m_job.Data.mid(m_job.Offset, n);
        if (m_cmd.Write(bytes) != 0)
            return failed();
        if (keyFrames) {
            if (JudgeFileAck(ReadPacketAck(m_cmd, FileAckSize)) != AckVerdict::Taken)
                return failed();
        }
        // The counters advance only after a successful write and, for key frames, a Taken
        // acknowledgement.
        m_job.Offset += n;
        m_job.PacketsSent += 1;
        return std::nullopt;
    }

    void reportProgress()
    {
        const int unit = m_job.ProgressUnit;
        const int done = m_job.PacketsSent * unit;
        const int total = m_job.PacketCount * unit;
        QString line = text("ProgressInfo");
        // Unlike fillFirst, this replaces every "{0}" and "{1}".
        line.replace(QStringLiteral("{0}"), QString::number(done))
            .replace(QStringLiteral("{1}"), QString::number(total));
        // The time left follows from the rate so far.
        const qint64 elapsed = m_clock.elapsed();
        if (m_job.Offset > 0 && elapsed > 0) {
            // Remaining bytes times elapsed milliseconds, divided by bytes sent, then by 1000,
            // gives seconds. For example, 6000 left after 2000 bytes in 4000 ms gives 12.
            const qint64 left = qint64(m_job.Size - m_job.Offset) * elapsed / m_job.Offset / 1000;
            line += QLatin1Char(' ') + text("Lang_Fw_TimeLeft").arg(left);
        }
        m_context.progress(done, total, line);
    }

    JobResult sendAll(bool keyFrames)
    {
        while (m_job.PacketsSent < m_job.PacketCount) {
            if (m_context.cancelled())
                return Cancelled(m_printer);
            if (JobResult fault = sendPacket(keyFrames))
                return fault;
            reportProgress();
        }
        return std::nullopt;
    }

    /// "^END" and the printer's verdict on the whole image. A raw stream has no other
    /// acknowledgement, so there silence is a failure; a packet stream was taken packet
    /// by packet and only a refusal counts against it.
    JobResult finish(bool keyFrames)
    {
        if (m_cmd.Write(EndMarker) != 0)
            return failed();
        const std::optional<quint8> result = ReadResultByte(m_cmd, ResultTries, ResultIntervalMs);
        if (!result && !keyFrames)
            return failed();
        // A nonzero result byte is reported with its code text after the general failure text.
        if (result && *result != 0)
            return Failure(m_cmd, m_printer,
                           UpdateFailedText(m_printer) + QStringLiteral("\r\n") +
                               ResultCodeText(m_printer, *result));
        return std::nullopt;
    }

private:
    CommandLayer &m_cmd;
    const FirmwarePrinter &m_printer;
    JobContext &m_context;
    DownloadJob &m_job;
    QElapsedTimer m_clock;
};

} // namespace

JobResult RunStreamUpdate(CommandLayer &cmd, const FirmwarePrinter &printer, const FirmwareRequest &request,
                          JobContext &context, DownloadJob &job, FirmwareReport &report)
{
    job = DownloadJob{};
    // The job is reset, and the store name is the file name of the trimmed path.
    job.StoreName = QFileInfo(request.path.trimmed()).fileName();
    if (JobResult refused = LoadImage(printer, request, job.Data))
        return refused;
    job.Size = qint32(job.Data.size());
    report.imageSize = job.Size;
    StreamSender sender(cmd, printer, context, job);
    {
        const JobPort port(cmd, printer.text,
                           [&printer](CommandLayer &c) { return ProbeModelProtocol(c, printer.model); });
        if (port.fault())
            return port.fault();
        report.oldVersion = VersionBefore(cmd, printer);
        cmd.DrainInput();
        const bool keyFrames = cmd.ProtocolGeneration == 1;
        if (JobResult fault = keyFrames ? sender.prepareKeyFrames() : sender.prepareRawStream())
            return fault;
        job.ProgressUnit = qMax(1, job.PacketSize / 1024);
        // The count is rounded up: 10000 bytes at 4096 gives 3 packets.
        job.PacketCount = (job.Size + job.PacketSize - 1) / job.PacketSize;
        if (JobResult fault = sender.sendAll(keyFrames))
            return fault;
        if (JobResult fault = sender.finish(keyFrames))
            return fault;
    }
    report.message = printer.text(QStringLiteral("msgUS")) + QStringLiteral("\r\n") +
                     printer.text(QStringLiteral("msgARP"));
    return AwaitReturn(cmd, printer, context, report);
}
