/*
 * Runs the program's own font-library transfer on the command layer's port. transfer reads the
 * whole file before opening the port through a PortGuard, so a missing file fails without touching
 * the port. It then lets one Transfer ask the printer's permission with request and, once
 * admitted, push every packet with sendAll. Transfer keeps references to the job's layer, texts,
 * settings, context and report, and writes progress and detail lines into the last two as it goes.
 * Failures carry the reason text and the layer's last transport result; a cancel carries the
 * cancelled flag instead.
 */
#include "firmware/FontLibType1.h"
#include "firmware/FontLibPackets.h"

#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

#include <QFile>

namespace
{

constexpr int RequestPauseMs = 500;
constexpr int AckBackoffMs = 20;

class Transfer
{
public:
    Transfer(CommandLayer &cmd, const FontLibTexts &texts, const FontLibType1Request &request,
             JobContext &context, FontLibType1Report &report)
        : m_cmd(cmd), m_texts(texts), m_request(request), m_context(context), m_report(report)
    {
    }

    // Failures raised through this helper always add the restart-the-printer hint, because they
    // call failure(reasonKey, true).
    PrinterError failure(const char *reasonKey) const
    {
        return {m_texts.failure(reasonKey, true), m_cmd.LastTransportResult};
    }

    JobResult cancelledNow() const
    {
        if (!m_context.cancelled())
            return std::nullopt;
        return PrinterError{m_texts.text("Lang_Job_Cancelled"), 0, true};
    }

    /// Asks for the transfer; the printer's "OK" admits it. A second refusal stands.
    JobResult request()
    {
        // With the default of two requests, a first refusal is logged and retried once. With zero
        // or fewer requests the loop is skipped and the refusal stands at once.
        for (int attempt = 0; attempt < m_request.requests; ++attempt) {
            if (JobResult stop = cancelledNow())
                return stop;
            if (m_cmd.Write(CommandLayer::DoActionFrame(DevKey::font_download_quick)) != 0)
                return failure("FormDownloadFont_ErrIO");
            m_cmd.Sleep(RequestPauseMs);
            QByteArray answer(2, '\0');
            int got = 0;
            // The answer counts only when both bytes arrived and read "OK"; a short or different
            // answer is treated as a refusal.
            m_cmd.Read(answer.data(), 2, got);
            if (got == 2 && answer == "OK") {
                m_report.lines << m_texts.text("Lang_PrtIsAllowDFontLib");
                return std::nullopt;
            }
            m_report.lines << m_texts.text("Lang_PrtIsNotAllowDFontLib");
        }
        return failure("Lang_PrtIsNotAllowDFontLib");
    }

    /// Gathers one acknowledgement: read what is missing until all 12 bytes are in or
    /// byte 10 already answers, waiting a little longer after each short read.
    QByteArray gatherAck()
    {
        QByteArray ack(FontLibAckSize, '\0');
        int got = 0;
        // With five tries, the pauses after short reads are 20, 40, 60, 80 and 100 ms. Each read
        // appends at offset got, so earlier bytes are kept, and a negative count adds nothing.
        for (int read = 1; read <= m_request.ackTries; ++read) {
            int count = 0;
            m_cmd.Read(ack.data() + got, FontLibAckSize - got, count);
            got += qMax(count, 0);
            if (got >= FontLibAckSize || (got > 10 && ack.at(10) != 0))
                break;
            m_cmd.Sleep(read * AckBackoffMs);
            // The not-received line is logged for every short read except the last.
            if (read < m_request.ackTries)
                m_report.lines << m_texts.text("Lang_ResponseOfPrtNotRecv");
        }
        // Truncating to the bytes actually read lets JudgeFontLibAck tell an incomplete answer
        // from a full one.
        ack.truncate(got);
        return ack;
    }

    /// One packet in at most `attempts` attempts; anything but a taken packet ends the transfer.
    JobResult send(const QByteArray &packet)
    {
        for (int attempt = 1; attempt <= m_request.attempts; ++attempt) {
            if (m_cmd.Write(packet) != 0)
                return failure("FormDownloadFont_ErrIO");
            m_cmd.Sleep(m_request.writeSettleMs);
            const QByteArray ack = gatherAck();
            switch (JudgeFontLibAck(packet, ack)) {
            case FontLibAck::Taken:
                return std::nullopt;
            // A missing acknowledgement ends the transfer at once. Only refused or corrupted
            // packets are drained and sent again.
            case FontLibAck::Incomplete:
                return failure("Lang_ResponseOfPrtNotRecv");
            case FontLibAck::Refused:
            case FontLibAck::BadChecksum:
                drainStray();
                break;
            }
        }
        // Reached only when every attempt was refused or failed its checksum.
        return failure("Lang_All_00210082_21");
    }

    JobResult sendAll(const QByteArray &data)
    {
        const qint64 count = FontLibPacketCount(data.size());
        m_report.packetCount = count;
        m_context.progress(0, int(count), m_texts.progress(0, count));
        for (qint64 k = 0; k < count; ++k) {
            if (JobResult stop = cancelledNow())
                return stop;
            // The last payload may be shorter than FontLibArea; mid returns whatever remains.
            const QByteArray payload = data.mid(k * FontLibArea, FontLibArea);
            if (JobResult failed = send(FontLibPacket(quint32(k), payload)))
                return failed;
            // packetsTaken counts acknowledged packets, so on a failure the report shows how far
            // the transfer got.
            m_report.packetsTaken = k + 1;
            m_context.progress(int(k + 1), int(count), m_texts.progress(k + 1, count));
        }
        return std::nullopt;
    }

private:
    /// A refused acknowledgement may be followed by more bytes: they must not be taken
    /// for the next packet's answer.
    void drainStray()
    {
        char stray[255];
        int count = 0;
        m_cmd.Read(stray, int(sizeof stray), count);
    }

    CommandLayer &m_cmd;
    const FontLibTexts &m_texts;
    const FontLibType1Request &m_request;
    JobContext &m_context;
    FontLibType1Report &m_report;
};

JobResult transfer(CommandLayer &cmd, const FontLibTexts &texts, const FontLibType1Request &request,
                   JobContext &context, FontLibType1Report &report)
{
    QFile file(request.path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return PrinterError{texts.text("_Err_FileNotExist")};
    const QByteArray data = file.readAll();
    PortGuard port(cmd, false);
    if (!port.isOpen())
        return PrinterError{texts.text("Lang_OpenPortFail1"), cmd.LastTransportResult};
    report.lines << texts.text("Lang_OpenPortSucc");
    Transfer run(cmd, texts, request, context, report);
    if (JobResult failed = run.request())
        return failed;
    return run.sendAll(data);
}

} // namespace

JobResult RunFontLibType1(CommandLayer &cmd, const FontLibTexts &texts, const FontLibType1Request &request,
                          JobContext &context, FontLibType1Report &report)
{
    // The report is reset first so it carries no lines or counts from an earlier run. The result
    // line is added on every path, success or failure.
    report = FontLibType1Report{};
    const JobResult result = transfer(cmd, texts, request, context, report);
    report.result = result ? result->message : texts.success();
    report.lines << report.result;
    return result;
}
