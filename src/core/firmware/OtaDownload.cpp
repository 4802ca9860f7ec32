/*
 * Runs the OTA firmware update as one printer job. RunOtaDownload loads the image, opens the port
 * under a scope guard, reads the old version and drains input. It then lets an OtaSender query the
 * printer's packet size, enter the update state when otaMode is 2, and send every packet.
 * OtaSender shares the image and the negotiated packet size across its steps, so the size query
 * must come before sendAll. A success waits through AwaitReturn for the printer's new version.
 */
#include "firmware/OtaDownload.h"
#include "firmware/FirmwareFrames.h"
#include "firmware/FirmwareSteps.h"

#include "model/PrtInfoStore.h"
#include "protocol/CommandLayer.h"
#include "protocol/PacketAck.h"
#include "protocol/Vocabulary.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

using namespace FirmwareSteps;

namespace
{

constexpr int SizeQueryTries = 12;
constexpr int SizeQueryPauseMs = 500;
constexpr int WaitStepMs = 50;
constexpr int ReopenTries = 11;
constexpr int ReopenPauseMs = 500;
constexpr int SendsPerPacket = 4;
// These are the pauses between the reads of one ordinary acknowledgement: at most five reads over
// about 450 ms.
constexpr int AckPausesMs[] = {30, 60, 90, 120, 150};
constexpr int LastAckTries = 30;
constexpr int LastAckPauseMs = 500;

class OtaSender
{
public:
    OtaSender(CommandLayer &cmd, const FirmwarePrinter &printer, JobContext &context, const QByteArray &image)
        : m_cmd(cmd), m_printer(printer), m_context(context), m_image(image)
    {
    }

    QString text(const char *key) const { return m_printer.text(QString::fromLatin1(key)); }
    void say(const QString &line, int done = 0, int total = 0) { m_context.progress(done, total, line); }

    /// QueryOtaPacketSize: the first read that brings anything decides.
    JobResult queryPacketSize()
    {
        say(text("Lang_All_00210215_11"));
        if (m_cmd.Write(CommandLayer::GetValueFrame(DevKey::pack_length)) != 0)
            return Failure(m_cmd, m_printer, text("_Err_WriteData"));
        QByteArray reply(4, '\0');
        int got = 0;
        // got stays 0 until a read brings a byte, so the query waits up to 12 × 500 ms. The first
        // non-empty read is judged, even a short one.
        for (int attempt = 0; attempt < SizeQueryTries && got <= 0; ++attempt) {
            if (m_context.cancelled())
                return Cancelled(m_printer);
            m_cmd.Sleep(SizeQueryPauseMs);
            m_cmd.Read(reply.data(), 4, got);
        }
        reply.truncate(qMax(got, 0));
        const std::optional<qint32> size = OtaPacketSize(reply);
        if (!size)
            return Failure(m_cmd, m_printer,
                           text("Lang_Fw_BadPacketSize").arg(qFromLittleEndian<quint32>(reply.constData())));
        m_packetSize = *size;
        return std::nullopt;
    }

    /// Upgrade mode: the request, the printer's restart into its update state, the reconnect.
    JobResult enterUpdateState()
    {
        say(text("Lang_All_00210215_13"));
        if (m_cmd.Write(OtaHead()) != 0)
            return Failure(m_cmd, m_printer, text("_Err_WriteData"));
        say(text("Lang_All_00210215_14"));
        // With the default 6000 ms this is 120 steps of 50 ms, each checking for a cancel; the
        // shown seconds go from 0 to 5.
        for (int waited = 0; waited < m_printer.otaDelayMs; waited += WaitStepMs) {
            if (m_context.cancelled())
                return Cancelled(m_printer);
            say(text("Lang_Word_WaitPrtReady").replace(QStringLiteral("%s"), QString::number(waited / 1000)));
            m_cmd.Sleep(WaitStepMs);
        }
        // The printer restarts into its update state, so the port is closed and then reopened,
        // with up to 11 tries 500 ms apart.
        m_cmd.ClosePortQuiet();
        for (int attempt = 0; attempt < ReopenTries; ++attempt) {
            if (m_context.cancelled())
                return Cancelled(m_printer);
            if (m_cmd.EnsurePortOpenQuiet(false)) {
                // After the restart the packet size is asked for again and the update head is
                // resent before any packets go out.
                if (JobResult fault = queryPacketSize())
                    return fault;
                if (m_cmd.Write(OtaHead()) != 0)
                    return Failure(m_cmd, m_printer, text("_Err_WriteData"));
                m_cmd.Sleep(ReopenPauseMs);
                return std::nullopt;
            }
            m_cmd.Sleep(ReopenPauseMs);
        }
        return Failure(m_cmd, m_printer, text("_Err_OpenPort"));
    }

    /// Gathers the 8 acknowledgement bytes; the last packet's may take the printer's
    /// whole check of the image.
    QByteArray readAck(bool last)
    {
        QByteArray ack;
        const auto readMissing = [&] {
            QByteArray chunk(FileAckSize - ack.size(), '\0');
            int got = 0;
            m_cmd.Read(chunk.data(), int(chunk.size()), got);
            ack += chunk.left(qMax(got, 0));
        };
        if (!last) {
            for (const int pause : AckPausesMs) {
                readMissing();
                if (ack.size() >= FileAckSize || m_context.cancelled())
                    break;
                m_cmd.Sleep(pause);
            }
            return ack;
        }
        // The last packet waits 500 ms, then up to 30 rounds of a 500 ms pause plus a read, about
        // 15.5 s in all, while the printer checks the image.
        m_cmd.Sleep(LastAckPauseMs);
        for (int attempt = 0; attempt < LastAckTries && ack.size() < FileAckSize && !m_context.cancelled();
             ++attempt) {
            m_cmd.Sleep(LastAckPauseMs);
            readMissing();
        }
        return ack;
    }

    JobResult sendPacket(int index, int count)
    {
        // The product is computed in 64 bits before it is narrowed to the packet's offset.
        const qint32 offset = qint32(qint64(index) * m_packetSize);
        const QByteArray packet = OtaPacket(m_image, offset, m_packetSize);
        for (int send = 0; send < SendsPerPacket; ++send) {
            if (m_context.cancelled())
                return Cancelled(m_printer);
            if (m_cmd.Write(packet) != 0)
                return Failure(m_cmd, m_printer, text("_Err_WriteData"));
            const QByteArray ack = readAck(index == count - 1);
            if (m_context.cancelled())
                return Cancelled(m_printer);
            // A short acknowledgement ends the job at once. Any verdict other than Taken resends
            // the same packet, up to four sends in all.
            const AckVerdict verdict = JudgeFileAck(ack);
            if (verdict == AckVerdict::Short)
                return Failure(m_cmd, m_printer, text("_Err_ReadData"));
            if (verdict == AckVerdict::Taken)
                return std::nullopt;
        }
        return Failure(m_cmd, m_printer, text("Lang_Fw_PacketRefused").arg(index + 1).arg(SendsPerPacket));
    }

    JobResult sendAll(const QString &fileName)
    {
        // Ceiling division: a 10000-byte image in 4096-byte packets gives 3 packets.
        const int count = int((m_image.size() + m_packetSize - 1) / m_packetSize);
        say(QString(), 0, count);
        for (int index = 0; index < count; ++index) {
            if (JobResult fault = sendPacket(index, count))
                return fault;
            // The sent count is capped at the image size, so for 10000 bytes the last packet shows
            // 9 KiB of 9 KiB rather than 12 KiB.
            const qint64 sent = qMin<qint64>(qint64(index + 1) * m_packetSize, m_image.size());
            say(text("Lang_Word_DownloadFile").arg(fileName).arg(m_image.size() / 1024).arg(sent / 1024),
                index + 1, count);
        }
        return std::nullopt;
    }

private:
    CommandLayer &m_cmd;
    const FirmwarePrinter &m_printer;
    JobContext &m_context;
    const QByteArray &m_image;
    qint32 m_packetSize = OtaPacketDefault;
};

QString verdict(const FirmwarePrinter &printer, bool success, const QString &why = {})
{
    const auto t = [&](const char *key) { return printer.text(QString::fromLatin1(key)); };
    if (success)
        return t("Lang_Word_Download") + t("Lang_Word_Success") + t("Lang_Word_Exclamation");
    QString text = t("Lang_Word_Download") + t("Lang_Word_fail") + t("Lang_Word_Exclamation") +
                   QLatin1Char(' ') + t("msgRP");
    if (!why.isEmpty())
        text += QLatin1Char(' ') + why;
    return text;
}

} // namespace

int OtaDelayFor(bool debugMode, const QString &programFolder)
{
    constexpr int DefaultOtaDelayMs = 6000;
    if (!debugMode)
        return DefaultOtaDelayMs;
    bool ok = false;
    // In debug mode the delay comes from the stored printer info: "2500" gives 2500 ms, while a
    // negative or non-numeric value falls back to 6000.
    const int delay = PrtInfoStore(programFolder).read(PrtInfoKey::DownFirmwareOtaDelay).trimmed().toInt(&ok);
    return ok && delay >= 0 ? delay : DefaultOtaDelayMs;
}

JobResult RunOtaDownload(CommandLayer &cmd, const FirmwarePrinter &printer, const FirmwareRequest &request,
                         JobContext &context, FirmwareReport &report)
{
    QByteArray image;
    if (JobResult refused = LoadImage(printer, request, image))
        return refused;
    report.imageSize = image.size();
    OtaSender sender(cmd, printer, context, image);
    JobResult fault;
    {
        // Any open port is closed first so the job starts from a fresh open. The guard closes it
        // again on every exit from this block, including the open failure.
        cmd.ClosePortQuiet();
        const auto closePort = qScopeGuard([&] { cmd.ClosePortQuiet(); });
        if (!cmd.EnsurePortOpenQuiet(false))
            return Failure(cmd, printer,
                           verdict(printer, false, printer.text(QStringLiteral("_Err_OpenPort"))));
        report.oldVersion = VersionBefore(cmd, printer);
        cmd.DrainInput();
        fault = sender.queryPacketSize();
        if (!fault && request.otaMode == 2)
            fault = sender.enterUpdateState();
        if (!fault)
            fault = sender.sendAll(QFileInfo(request.path.trimmed()).fileName());
    }
    if (fault) {
        // A cancel keeps its own text; any other fault gets the failed verdict and restart hint
        // before its reason.
        if (!fault->cancelled)
            fault->message = verdict(printer, false, fault->message);
        return fault;
    }
    report.message = verdict(printer, true);
    return AwaitReturn(cmd, printer, context, report);
}
