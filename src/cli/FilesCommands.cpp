// vexel-cli files: the printer's storage as the Files and Fonts pages show it — the
// lists, the free space, downloads with progress and cancel, printing and deleting.
// Every argument is checked before the port is opened, so bad input sends nothing.
#include "CliArgs.h"
#include "CliCommands.h"
#include "CliInterrupt.h"
#include "CliProgressLine.h"

#include "files/AutoTemplates.h"
#include "files/DownloadNames.h"
#include "files/FileDownload.h"
#include "files/MonoBitmap.h"
#include "files/StorageSpace.h"
#include "files/StoredFiles.h"
#include "lang/LangFile.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace
{

const QStringList StorageKinds = {QStringLiteral("fonts"), QStringLiteral("bitmaps"),
                                  QStringLiteral("labels"), QStringLiteral("autoform")};
const QStringList ImageScales = {QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0"),
                                 QStringLiteral("2.5"), QStringLiteral("3.0")};
const QStringList PrinterLanguages = {QStringLiteral("ZPL"), QStringLiteral("DPL"), QStringLiteral("EPL"),
                                      QStringLiteral("TSPL")};

QString text(const QString &key)
{
    const QString shown = LangText(key);
    return shown.isEmpty() ? key : shown; // a missing text still names what went wrong
}

/// A failure at the printer: the message and the port it happened on.
int printerFailure(CliContext &ctx, const QString &message)
{
    return ctx.failText(ExitPrinter, text(QStringLiteral("Cli_Err_OnPort")).arg(message, ctx.options.port));
}

int badValue(CliContext &ctx, const QString &value)
{
    return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), PrintableText(value));
}

/// A name that would break the frames never reaches the printer.
bool nameRefused(CliContext &ctx, const QString &name)
{
    const FileNameFault fault = CheckDownloadFileName(name);
    if (fault.isEmpty() && !name.isEmpty())
        return false;
    ctx.failText(ExitUsage, name.isEmpty()
                                ? text(QStringLiteral("msgASCIIFileName"))
                                : text(fault.key) + QLatin1Char(' ') + PrintableText(fault.detail));
    return true;
}

/// The model's storage traits; the caller has checked that --model is given.
StoragePrinter storagePrinter(CliContext &ctx, const QString &printerLanguage = QString())
{
    StoragePrinter printer = StoragePrinterOfModel(NamesOfShownModel(ctx.options.model).basName);
    printer.printerLanguage = printerLanguage;
    return printer;
}

/// Opens the port for one command and settles the frame family; nothing when the port
/// does not open or the printer does not answer (said on stderr with the port).
std::optional<int> openAndProbe(CliContext &ctx, PortGuard &port)
{
    if (!port.isOpen()) {
        printerFailure(ctx, text(QStringLiteral("_Err_OpenPort")));
        return std::nullopt;
    }
    Cmd().ProtocolGeneration = ProbeModelProtocol(Cmd(), NamesOfShownModel(ctx.options.model).basName);
    if (Cmd().ProtocolGeneration == 0) {
        printerFailure(ctx, text(QStringLiteral("FormDownloadFont_ErrIO")));
        return std::nullopt;
    }
    return Cmd().ProtocolGeneration;
}

/// An empty list and a silent printer look alike: the space query tells them apart
/// where the model answers it.
bool printerSilent(const StoragePrinter &printer)
{
    if (printer.has(QStringLiteral("FTNNo_GetSpace_SupportStyle__02_IsN")))
        return false;
    qint64 freeSpace = 0;
    return !GetSpace(Cmd(), printer, freeSpace).ok;
}

/// A name the printer does not list: not stored, or the printer said nothing at all.
int notListed(CliContext &ctx, const StoragePrinter &printer, const QString &name)
{
    if (printerSilent(printer))
        return printerFailure(ctx, text(QStringLiteral("FormDownloadFont_ErrIO")));
    return printerFailure(ctx, text(QStringLiteral("Cli_Err_NotStored")).arg(name));
}

// ---- list, space ------------------------------------------------------------------

int runList(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1)
        return ExitUsage;
    if (!StorageKinds.contains(args.at(0)))
        return badValue(ctx, args.at(0));
    const StoragePrinter printer = storagePrinter(ctx);
    PortGuard port(Cmd(), false);
    if (!openAndProbe(ctx, port))
        return ExitPrinter;
    QStringList names = StoredNames(Cmd(), printer, args.at(0));
    names.removeAll(QString());
    if (names.isEmpty() && printerSilent(printer))
        return printerFailure(ctx, text(QStringLiteral("FormDownloadFont_ErrIO")));
    for (const QString &name : std::as_const(names))
        ctx.out << name << '\n';
    ctx.out.flush();
    return ExitOk;
}

int runSpace(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty())
        return ExitUsage;
    const StoragePrinter printer = storagePrinter(ctx);
    PortGuard port(Cmd(), false);
    if (!openAndProbe(ctx, port))
        return ExitPrinter;
    qint64 freeSpace = 0;
    const SpaceReading reading = GetSpace(Cmd(), printer, freeSpace);
    for (const QString &note : reading.notes)
        ctx.err << note << Qt::endl;
    if (!reading.ok)
        return printerFailure(ctx, text(QStringLiteral("_Err_ReadData")));
    ctx.out << "free\t" << freeSpace << '\n' << reading.line << Qt::endl;
    return ExitOk;
}

// ---- download ---------------------------------------------------------------------

struct DownloadArgs {
    QString kind;
    QString path;
    QString name;
    bool firstStorage = false;
    double scale = 1.0;
    QString printerLanguage;
};

/// Parses and checks every argument; nothing on bad input (already said on stderr).
std::optional<DownloadArgs> parseDownload(CliContext &ctx, QStringList args, int &code)
{
    code = ExitUsage;
    bool missing[4] = {};
    const std::optional<QString> name = TakeOption(args, QStringLiteral("--name"), &missing[0]);
    const std::optional<QString> storage = TakeOption(args, QStringLiteral("--storage"), &missing[1]);
    const std::optional<QString> scale = TakeOption(args, QStringLiteral("--scale"), &missing[2]);
    const std::optional<QString> ppl = TakeOption(args, QStringLiteral("--ppl"), &missing[3]);
    if (args.size() != 2 || std::any_of(std::begin(missing), std::end(missing), [](bool m) { return m; }))
        return std::nullopt;
    DownloadArgs parsed;
    parsed.kind = args.at(0);
    parsed.path = args.at(1);
    const bool fonts = parsed.kind == QLatin1String("fonts");
    const bool images = parsed.kind == QLatin1String("bitmaps");
    if (!StorageKinds.contains(parsed.kind)) {
        code = badValue(ctx, parsed.kind);
        return std::nullopt;
    }
    // Each option belongs to one kind: the storage to fonts, the scale to images, the
    // printer language to templates (which need it).
    if ((storage && !fonts) || (scale && !images) || (ppl && (fonts || images)))
        return std::nullopt;
    if (storage && *storage != QLatin1String("R") && *storage != QLatin1String("E")) {
        code = badValue(ctx, *storage);
        return std::nullopt;
    }
    parsed.firstStorage = storage == QStringLiteral("R");
    if (scale && !ImageScales.contains(*scale)) {
        code = badValue(ctx, *scale);
        return std::nullopt;
    }
    parsed.scale = scale ? scale->toDouble() : 1.0;
    if (!fonts && !images) {
        if (!ppl) {
            code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedPpl"));
            return std::nullopt;
        }
        if (!PrinterLanguages.contains(ppl->toUpper())) {
            code = badValue(ctx, *ppl);
            return std::nullopt;
        }
        parsed.printerLanguage = ppl->toUpper();
    }
    if (!QFileInfo(parsed.path).isFile()) {
        code = ctx.fail(ExitUsage, QStringLiteral("_Err_FileNotExist"));
        return std::nullopt;
    }
    parsed.name = name.value_or(QFileInfo(parsed.path).fileName());
    if (nameRefused(ctx, parsed.name))
        return std::nullopt;
    return parsed;
}

/// The name the printer stores the file under before the download's own template infix.
QString storeNameOf(const DownloadArgs &args, int generation)
{
    if (args.kind == QLatin1String("bitmaps"))
        return ImageStoreName(args.name);
    if (args.kind == QLatin1String("fonts"))
        return StoredFontName({args.firstStorage, args.name}, generation);
    return args.name;
}

/// The model change's probe, with the port opened and closed around it: the font
/// prefix follows the generation it finds, as in the window.
std::optional<int> probeBeforeDownload(CliContext &ctx)
{
    PortGuard port(Cmd(), false);
    return openAndProbe(ctx, port);
}

int runDownload(CliContext &ctx, const QStringList &arguments)
{
    int code = ExitUsage;
    const std::optional<DownloadArgs> args = parseDownload(ctx, arguments, code);
    if (!args)
        return code;
    const StoragePrinter printer = storagePrinter(ctx, args->printerLanguage);
    if (args->firstStorage && printer.has(QStringLiteral("FTNNo_DownloadFonts_0_RE1")))
        return badValue(ctx, QStringLiteral("--storage R"));

    DownloadRequest request{args->kind, QString(), args->path};
    QTemporaryDir converted;
    if (args->kind == QLatin1String("bitmaps")) {
        // The picture becomes the one-bit bitmap the printer stores, as in the window.
        request.path = converted.filePath(QStringLiteral("CBT.bmp"));
        const ImageResult result = ConvertImageToMonoBitmap(args->path, request.path, args->scale);
        if (result != ImageResult::Ok)
            return ctx.fail(ExitUsage, ImageResultKey(result));
        request.checkImageWidth = true;
    }
    const std::optional<int> generation = probeBeforeDownload(ctx);
    if (!generation)
        return ExitPrinter;
    request.storeName = storeNameOf(*args, *generation);

    const InterruptCancels interrupt;
    DownloadReport report;
    qint64 freeSpace = 0;
    JobResult failed;
    {
        // The job's line and the rate; the packet size is known once the job has begun.
        const DownloadJob &job = report.job;
        CliProgressLine context(ctx.err, [&job](int done, int, const QString &line, double seconds) {
            const qint64 bytes = qMin<qint64>(qint64(done) * job.PacketSize, job.Size);
            return line + QStringLiteral(", %1 KiB/s").arg(bytes / 1024.0 / seconds, 0, 'f', 1);
        });
        failed = RunFileDownload(Cmd(), printer, request, context, report, freeSpace);
    }
    if (failed && failed->cancelled)
        return ctx.failText(ExitPrinter, failed->message);
    if (failed)
        return printerFailure(ctx, failed->message);
    ctx.out << "stored\t" << report.job.StoreName << Qt::endl;
    return ExitOk;
}

// ---- print, delete ----------------------------------------------------------------

/// KIND NAME, or KIND --all where `allowAll`; checked before anything is sent.
bool parseTarget(CliContext &ctx, QStringList args, bool allowAll, QString &kind, QString &name, bool &all,
                 int &code)
{
    code = ExitUsage;
    all = allowAll && TakeFlag(args, QStringLiteral("--all"));
    if (args.size() != (all ? 1 : 2))
        return false;
    kind = args.at(0);
    if (!StorageKinds.contains(kind)) {
        code = badValue(ctx, kind);
        return false;
    }
    if (!all) {
        name = args.at(1);
        if (nameRefused(ctx, name))
            return false;
    }
    return true;
}

int runPrint(CliContext &ctx, const QStringList &args)
{
    QString kind;
    QString name;
    bool all = false;
    int code = ExitUsage;
    if (!parseTarget(ctx, args, false, kind, name, all, code))
        return code;
    // A stored font is printed by its test label (font-test), not by a print action.
    if (kind == QLatin1String("fonts"))
        return badValue(ctx, kind);
    const StoragePrinter printer = storagePrinter(ctx);
    PortGuard port(Cmd(), false);
    if (!openAndProbe(ctx, port))
        return ExitPrinter;
    // The printer says nothing to a print: only a name it holds is sent.
    if (!StoredNames(Cmd(), printer, kind).contains(name))
        return notListed(ctx, printer, name);
    if (!PrintStoredFile(Cmd(), kind, name))
        return printerFailure(ctx, text(QStringLiteral("_Err_WriteData")));
    return ExitOk;
}

/// Fonts are confirmed one by one with the printer's "OK"; the stored names of the
/// rows the printer kept come back.
QStringList deleteFonts(const StoragePrinter &printer, const QString &name, bool all, bool &found)
{
    const int generation = Cmd().ProtocolGeneration;
    const auto targeted = [&](const FontRow &row) { return all || StoredFontName(row, generation) == name; };
    const QList<FontRow> rows = GetAllFonts(Cmd(), printer);
    QList<int> indices;
    for (int i = 0; i < rows.size(); ++i) {
        if (targeted(rows.at(i)))
            indices.append(i);
    }
    found = !indices.isEmpty();
    QStringList refused;
    if (indices.isEmpty())
        return refused;
    for (const FontRow &row : DeleteFonts(Cmd(), rows, indices).rows) {
        if (targeted(row))
            refused.append(StoredFontName(row, generation));
    }
    return refused;
}

int runDelete(CliContext &ctx, const QStringList &args)
{
    QString kind;
    QString name;
    bool all = false;
    int code = ExitUsage;
    if (!parseTarget(ctx, args, true, kind, name, all, code))
        return code;
    const StoragePrinter printer = storagePrinter(ctx);
    PortGuard port(Cmd(), false);
    if (!openAndProbe(ctx, port))
        return ExitPrinter;
    bool found = false;
    QStringList refused;
    if (kind == QLatin1String("fonts")) {
        refused = deleteFonts(printer, name, all, found);
    } else {
        QStringList names = StoredNames(Cmd(), printer, kind);
        names.removeAll(QString());
        found = all ? !names.isEmpty() : names.contains(name);
        if (found)
            refused = DeleteStoredFiles(Cmd(), printer, kind, all ? names : QStringList{name}).refused;
    }
    // Nothing listed to delete: a name the printer does not hold, or a silent printer.
    if (!found && (!all || printerSilent(printer)))
        return notListed(ctx, printer, name);
    if (!refused.isEmpty())
        return printerFailure(
            ctx, text(QStringLiteral("Cli_Err_DeleteFailed")).arg(refused.join(QLatin1Char(','))));
    return ExitOk;
}

// ---- auto-label switch -------------------------------------------------------------

/// "on", "off" or the name of a stored auto template, judged by the printer: on and off
/// are read back, a name must be answered with "OK".
int runAutoformSwitch(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1)
        return ExitUsage;
    const QString value = args.first();
    const bool onOff = value == QLatin1String("on") || value == QLatin1String("off");
    if (!onOff && nameRefused(ctx, value))
        return ExitUsage;
    const StoragePrinter printer = storagePrinter(ctx);
    PortGuard port(Cmd(), false);
    if (!openAndProbe(ctx, port))
        return ExitPrinter;
    bool switched = false;
    if (onOff) {
        const bool on = value == QLatin1String("on");
        switched = SetAutoformSwitch(Cmd(), printer, on) && ReadAutoformSwitch(Cmd(), printer) == on;
    } else {
        switched = SwitchAutoformTo(Cmd(), value, true);
    }
    if (!switched)
        return printerFailure(ctx, text(value == QLatin1String("off")
                                            ? QStringLiteral("Lang_Word_AutoTempFileCloseFail")
                                            : QStringLiteral("Lang_Word_AutoTempFileOpenFail")));
    ctx.out << "autoform\t" << value << Qt::endl;
    return ExitOk;
}

// ---- dispatcher -------------------------------------------------------------------

struct FilesSubcommand {
    const char *name;
    CliCommandFn run;
};

const FilesSubcommand Subcommands[] = {
    {"list", runList},   {"space", runSpace},   {"download", runDownload},
    {"print", runPrint}, {"delete", runDelete}, {"autoform-switch", runAutoformSwitch},
};

int runFiles(CliContext &ctx, const QStringList &args)
{
    if (args.isEmpty())
        return ExitUsage;
    for (const FilesSubcommand &sub : Subcommands) {
        if (args.first() != QLatin1String(sub.name))
            continue;
        if (ctx.options.model.isEmpty())
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
        return sub.run(ctx, args.mid(1));
    }
    return ExitUsage;
}

} // namespace

const QList<CliCommand> &FilesCommands()
{
    static const QList<CliCommand> commands = {
        {"files",
         "files list fonts|bitmaps|labels|autoform | files space\n"
         "  files download fonts|bitmaps|labels|autoform PATH [--name NAME] [--storage R|E]\n"
         "        [--scale 1.0|1.5|2.0|2.5|3.0] [--ppl ZPL|DPL|EPL|TSPL]\n"
         "  files print KIND NAME | files delete KIND NAME | files delete KIND --all\n"
         "  files autoform-switch on|off|NAME\n"
         "        the printer's storage (needs --model; Ctrl-C cancels a download between packets)",
         runFiles},
    };
    return commands;
}
