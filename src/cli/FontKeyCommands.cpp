// vexel-cli font-test and key-download: the Fonts page's test label and the paper-roll
// and ribbon key downloads, for scripts and production lines.
#include "CliCommands.h"
#include "CliInterrupt.h"
#include "CliProgressLine.h"

#include "files/AnsiText.h"
#include "files/FontTestLabel.h"
#include "files/MediaKeyDownload.h"
#include "lang/LangFile.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

#include <QFileInfo>

namespace
{

/// A person watching sees packets done of all and the rate.
QString keyDownloadLine(int done, int total, const QString &, double seconds)
{
    // The rate is done packets over elapsed seconds, with one decimal: done 30, total 60 and 12
    // seconds give "30/60 packets, 2.5 KiB/s".
    return QStringLiteral("%1/%2 packets, %3 KiB/s")
        .arg(done)
        .arg(total)
        .arg(QString::number(done / seconds, 'f', 1));
}

// Maps the shown --model name to its base name, then to the storage printer that the font and key
// jobs use.
StoragePrinter storagePrinter(const CliContext &ctx)
{
    return StoragePrinterOfModel(NamesOfShownModel(ctx.options.model).basName);
}

/// A stored font named as the printer lists it: "R" first means the first storage;
/// on a text-frame printer the "R_"/"E_" prefix is not part of the name.
FontRow fontRowOfStoredName(const QString &stored, int generation)
{
    // For example, "R_Arial" on generation 2 gives firstStorage true and name "Arial"; on
    // generation 1 the name stays "R_Arial". "E_Font" on generation 2 gives firstStorage false and
    // name "Font".
    FontRow row;
    row.firstStorage = stored.startsWith(QLatin1Char('R'));
    row.name = generation == 2 ? stored.mid(2) : stored;
    return row;
}

int runFontTest(CliContext &ctx, const QStringList &args)
{
    QStringList rest = args;
    // --utf8 may stand anywhere. Once it is removed, NAME and TEXT must remain and NAME must not
    // be empty, while TEXT may be.
    const bool utf8 = rest.removeAll(QStringLiteral("--utf8")) > 0;
    if (rest.size() != 2 || rest.at(0).isEmpty())
        return ExitUsage;
    // The length is counted in QString characters and checked before any port is opened.
    if (rest.at(1).size() > MaxFontTestText)
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_TestTextTooLong"),
                        QString::number(MaxFontTestText));
    CommandLayer &cmd = Cmd();
    const StoragePrinter printer = storagePrinter(ctx);
    const QString model = NamesOfShownModel(ctx.options.model).basName;

    PortGuard port(cmd, false);
    if (!port.isOpen())
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_OpenPort"));
    // The generation is stored on the shared command layer. Zero means no answer, and
    // fontRowOfStoredName below relies on a nonzero value.
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, model);
    if (cmd.ProtocolGeneration == 0)
        return ctx.fail(ExitPrinter, QStringLiteral("Cli_Err_NoAnswer"));
    FontTestRequest request;
    request.font = fontRowOfStoredName(rest.at(0), cmd.ProtocolGeneration);
    request.text = rest.at(1);
    request.utf8 = utf8;
    // The font reference depends on whether the model is in the font-test device group.
    request.reference = FontReferenceOf(printer, InModelList(model, ModelGroupFontTestDevice()));
    // The code page follows the current language; it is what the text is sent in when --utf8 is
    // not given.
    request.ansiCodePage = AnsiCodePageOf(CurrentLangID());
    if (const JobResult failed = PrintFontTestLabel(cmd, printer, FontTestLabel(request)))
        return ctx.failText(ExitPrinter, failed->message);
    return ExitOk;
}

int runKeyDownload(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 2)
        return ExitUsage;
    KeyDownloadRequest request;
    // The media word must be exactly "paper" or "ribbon"; anything else is bad usage.
    if (args.at(0) == QLatin1String("paper"))
        request.kind = KeyMediaKind::PaperRoll;
    else if (args.at(0) == QLatin1String("ribbon"))
        request.kind = KeyMediaKind::Ribbon;
    else
        return ExitUsage;
    const QFileInfo file(args.at(1));
    if (!file.isFile())
        return ctx.fail(ExitUsage, QStringLiteral("_Err_FileNotExist"));
    request.path = file.filePath();
    // The key is stored under the file's own name with "E_" in front, so "/tmp/roll.key" becomes
    // "E_roll.key".
    request.storeName = QStringLiteral("E_") + file.fileName();

    // Ctrl-C stops the download before its next packet instead of ending the program mid-packet.
    const InterruptCancels interrupt;
    // Progress lines are written to stderr in the packets-and-rate form of keyDownloadLine.
    CliProgressLine job(ctx.err, keyDownloadLine);
    DownloadReport report;
    qint64 freeSpace = 0;
    const JobResult failed = RunKeyDownload(Cmd(), storagePrinter(ctx), request, job, report, freeSpace);
    if (failed)
        return ctx.failText(ExitPrinter, failed->message);
    return ExitOk;
}

} // namespace

const QList<CliCommand> &FontKeyCommands()
{
    static const QList<CliCommand> commands = {
        {"font-test",
         "font-test NAME TEXT [--utf8]  print TEXT in the stored font NAME (as the font list names it) on a "
         "ZPL test label; --utf8 sends it as UTF-8, else in the language's code page",
         runFontTest},
        {"key-download",
         "key-download paper|ribbon PATH  send the paper-roll or ribbon RFID key file PATH; Ctrl-C stops "
         "between packets",
         runKeyDownload},
    };
    return commands;
}
