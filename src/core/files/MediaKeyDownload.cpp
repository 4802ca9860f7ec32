/*
 * Downloads a paper-roll key, a ribbon key or a font file over the generation-2 packet path.
 * RunKeyDownload checks the name (for fonts only) and the file, opens a JobPort, and runs
 * KeySpaceQuery. It then announces with the frame that KeyAnnouncementFrame picks for the kind,
 * and sends every packet through sendAll and sendPacket, which share the DownloadJob's offset and
 * packet count. After a one-second pause it lists the fonts for a font download and queries the
 * space again; KeySpaceQuery writes the remaining capacity into the caller's free-space figure.
 */
#include "files/MediaKeyDownload.h"
#include "files/DownloadNames.h"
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

PrinterError failure(const CommandLayer &cmd, const StoragePrinter &printer, const char *key)
{
    return {printer.text(QString::fromLatin1(key)), cmd.LastTransportResult};
}

PrinterError cancelled(const StoragePrinter &printer)
{
    return {printer.text(QStringLiteral("Lang_Job_Cancelled")), 0, true};
}

QString breakdown(const StoragePrinter &printer, const QString &error, const char *errnoTag)
{
    // The breakdown text, a space, the error and the tag are joined exactly as given.
    return printer.text(QStringLiteral("Lang_Word_BreakDown")) + QLatin1Char(' ') + error +
           QLatin1String(errnoTag);
}

JobResult announce(CommandLayer &cmd, const StoragePrinter &printer, KeyMediaKind kind,
                   const DownloadJob &job)
{
    // The kind's frame is written once, and then exactly the two bytes "OK" must come back.
    if (cmd.Write(KeyAnnouncementFrame(kind, job.Size, job.StoreName)) != 0)
        return failure(cmd, printer, "FormDownloadFont_ErrIO");
    cmd.ReadPause(QStringLiteral("DL"));
    QByteArray answer(2, '\0');
    int got = 0;
    cmd.TimedRead(answer.data(), 2, got, 2, 100);
    if (got != 2 || answer != "OK")
        return failure(cmd, printer, "FormDownloadFont_ErrIO");
    return std::nullopt;
}

/// One generation-2 packet, its acknowledgement judged whatever the read reported.
JobResult sendPacket(CommandLayer &cmd, const StoragePrinter &printer, DownloadJob &job)
{
    const QByteArray packet = LegacyPacket(job.Data, job.Offset, job.PacketsSent);
    if (cmd.Write(packet) != 0)
        return failure(cmd, printer, "FormDownloadFont_ErrIO");
    // The offset always advances by a whole packet, and the index the packet carries is the count
    // before this increment, starting at 0.
    job.Offset += job.PacketSize;
    job.PacketsSent += 1;
    cmd.ReadPause(QStringLiteral("DL"));
    const QByteArray ack = ReadPacketAck(cmd, LegacyAckSize);
    const AckVerdict verdict = JudgeLegacyAck(packet, ack);
    if (verdict == AckVerdict::BadChecksum)
        return failure(cmd, printer, "_Err_CheckSum");
    if (verdict != AckVerdict::Taken)
        return failure(cmd, printer, "FormDownloadFont_ErrIO");
    return std::nullopt;
}

JobResult sendAll(CommandLayer &cmd, const StoragePrinter &printer, JobContext &context, DownloadJob &job)
{
    // An empty file still sends one packet with an empty payload.
    do {
        // Only the cancel is tested between packets: no other frame may enter the stream.
        if (context.cancelled())
            return cancelled(printer);
        if (JobResult failed = sendPacket(cmd, printer, job))
            return failed;
        // Progress counts packets directly: 3 packets report 1 of 3, 2 of 3, and then 3 of 3.
        context.progress(job.PacketsSent, job.PacketCount,
                         FillFirst(FillFirst(printer.text(QStringLiteral("ProgressInfo")), 0,
                                             QString::number(job.PacketsSent)),
                                   1, QString::number(job.PacketCount)));
    } while (job.PacketsSent < job.PacketCount);
    return std::nullopt;
}

} // namespace

KeyMediaKind KeyMediaKindOf(int mode)
{
    // Any mode that matches neither key kind selects fonts.
    if (mode == int(KeyMediaKind::PaperRoll))
        return KeyMediaKind::PaperRoll;
    if (mode == int(KeyMediaKind::Ribbon))
        return KeyMediaKind::Ribbon;
    return KeyMediaKind::Fonts;
}

const KeyMediaTraits &KeyMediaTraitsOf(KeyMediaKind kind)
{
    // The traits are function-local statics, so the returned reference stays valid for the life of
    // the program. Paper and ribbon share the key filter and the action, and differ only in their
    // text key and media word.
    static const QString keyFilter = QStringLiteral("pub file(*.pub)|*.pub|all file(*.*)|*.*");
    static const KeyMediaTraits paper{QStringLiteral("Lang_Vexel_00010001_11"), keyFilter,
                                      Act::rfid_limit_key_download, QStringLiteral("paper")};
    static const KeyMediaTraits ribbon{QStringLiteral("Lang_Vexel_00010003_11"), keyFilter,
                                       Act::rfid_limit_key_download, QStringLiteral("ribbon")};
    static const KeyMediaTraits fonts{QStringLiteral("btnT_Fonts"),
                                      QStringLiteral("*.ttf,*.prtf|*.ttf;*.prtf"), Act::download,
                                      QStringLiteral("fonts")};
    switch (kind) {
    case KeyMediaKind::PaperRoll:
        return paper;
    case KeyMediaKind::Ribbon:
        return ribbon;
    case KeyMediaKind::Fonts:
        break;
    }
    return fonts;
}

QByteArray KeyAnnouncementFrame(KeyMediaKind kind, qint32 size, const QString &storeName)
{
    const KeyMediaTraits &traits = KeyMediaTraitsOf(kind);
    const QByteArray media = Quoted(traits.media.toLatin1());
    if (kind == KeyMediaKind::Fonts)
        return CommandLayer::DoActionArgsFrame(traits.action, media, CommandLayer::ToFrameBytes(storeName));
    // Key frames carry the size as decimal text (1500 bytes sends "1500") and no store name; font
    // frames carry the store name and no size.
    return CommandLayer::DoActionList(traits.action, media, QByteArray::number(size));
}

SpaceReading KeySpaceQuery(CommandLayer &cmd, const StoragePrinter &printer, qint64 &freeSpace)
{
    SpaceReading reading;
    if (!cmd.PortIsOpen && !cmd.EnsurePortOpen())
        return reading;
    // The port is reopened even when it was already open.
    cmd.ReopenPort();
    int count = 0;
    const QString used = CommandLayer::WithoutLineEnd(cmd.GetValue(Key::use_capacity, count));
    // An empty used-capacity reply ends the query with ok left false and no note.
    if (used.isEmpty())
        return reading;
    QString error;
    reading.usedShown = FormatThousands(used, error);
    // A used figure that cannot be formatted adds a note, but the query continues.
    if (!error.isEmpty())
        reading.notes.append(breakdown(printer, error, " (ERRNO:20200525_181507)"));
    const QString free = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(Key::remain_capacity));
    if (free.isEmpty())
        return reading;
    bool ok = false;
    const qint64 freeBytes = free.trimmed().toLongLong(&ok);
    // A free figure that is not a number leaves freeSpace unchanged and ends the query as not ok,
    // with a note that says why.
    if (!ok) {
        reading.notes.append(breakdown(printer, QStringLiteral("'%1' is not a valid number").arg(free),
                                       " (ERRNO:20200525_181508)"));
        return reading;
    }
    // freeSpace changes only here, after the free figure has parsed.
    freeSpace = freeBytes;
    reading.freeShown = FormatThousands(free, error);
    if (!error.isEmpty())
        reading.notes.append(breakdown(printer, error, " (ERRNO:20200525_181508)"));
    // The free figure fills the first slot of SpaceInfo and the used figure fills the second.
    reading.line = FillFirst(FillFirst(printer.text(QStringLiteral("SpaceInfo")), 0, reading.freeShown), 1,
                             reading.usedShown);
    reading.ok = true;
    return reading;
}

JobResult RunKeyDownload(CommandLayer &cmd, const StoragePrinter &printer, const KeyDownloadRequest &request,
                         JobContext &context, DownloadReport &report, qint64 &freeSpace)
{
    DownloadJob &job = report.job;
    job = DownloadJob{};
    job.Kind = KeyMediaTraitsOf(request.kind).media;
    job.StoreName = request.storeName;
    if (request.kind == KeyMediaKind::Fonts) {
        // Key files skip the name check; only a font's name must fit the announcement frame.
        if (const FileNameFault fault = CheckDownloadFileName(job.StoreName); !fault.isEmpty())
            return PrinterError{printer.text(fault.key) + QLatin1Char(' ') + fault.detail};
    }
    // The file is checked before the port is touched.
    QFile file(request.path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(cmd, printer, "_Err_FileNotExist");
    if (file.size() > MaxDownloadSize)
        return failure(cmd, printer, "_E_MRS");

    // The cancel is tested before every space query: a query must never run for a
    // download the user has already stopped.
    if (context.cancelled())
        return cancelled(printer);
    const JobPort port(cmd, printer.text);
    if (port.fault())
        return port.fault();
    const SpaceReading space = KeySpaceQuery(cmd, printer, freeSpace);
    // The caller sees the collected notes, one per line, or the generic I/O text when the query
    // failed without any note.
    if (!space.ok)
        return PrinterError{space.notes.isEmpty() ? printer.text(QStringLiteral("FormDownloadFont_ErrIO"))
                                                  : space.notes.join(QLatin1Char('\n')),
                            cmd.LastTransportResult};
    // The comparison uses freeSpace as the successful query just set it.
    if (file.size() > freeSpace)
        return failure(cmd, printer, "_E_MRS");
    report.freeSpace = freeSpace;
    job.Data = file.readAll();
    job.Size = qint32(job.Data.size());

    if (JobResult failed = announce(cmd, printer, request.kind, job))
        return failed;
    // The key path always uses the default packet size; nothing asks the printer for a different
    // one.
    job.PacketSize = DefaultPacketSize;
    job.ProgressUnit = 1;
    job.PacketCount = PacketCountFor(job.Size, job.PacketSize);
    if (JobResult failed = sendAll(cmd, printer, context, job))
        return failed;

    cmd.Sleep(FinishPauseMs);
    if (request.kind == KeyMediaKind::Fonts) {
        // Only a font download refreshes the stored list, so key downloads leave storedNames
        // empty.
        for (const FontRow &row : GetAllFonts(cmd, printer))
            report.storedNames.append(StoredFontName(row, 2));
    }
    // The key is whole; a cancel that came after the last packet only spares the query.
    if (!context.cancelled())
        KeySpaceQuery(cmd, printer, freeSpace);
    // report.freeSpace is set again so it shows the figure from the second query whenever that
    // query parsed one.
    report.freeSpace = freeSpace;
    return std::nullopt;
}
