// vexel-cli screen: the display's firmware, resources and boot logos. A download runs
// the transfer and then waits for the printer's installation; progress goes to stderr
// when it is a terminal, Ctrl-C cancels between packets and polls.
#include "CliArgs.h"
#include "CliCommands.h"
#include "CliInterrupt.h"
#include "CliProgressLine.h"

#include "firmware/LogoErase.h"
#include "firmware/LogoImage.h"
#include "firmware/ScreenDownload.h"
#include "firmware/ScreenPicture.h"
#include "lang/LangFile.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

namespace
{

// Each command here builds the screen printer afresh from the base name that NamesOfShownModel
// finds for the --model value.
ScreenPrinter printerOf(CliContext &ctx)
{
    return ScreenPrinterOfModel(NamesOfShownModel(ctx.options.model).basName);
}

// Both paths exit with ExitPrinter. A cancelled job shows its message alone. Any other failure is
// formatted through Cli_Err_OnPort with the message and the --port value as its two arguments.
int printerFailure(CliContext &ctx, const PrinterError &error)
{
    if (error.cancelled)
        return ctx.failText(ExitPrinter, error.message);
    return ctx.failText(ExitPrinter,
                        LangText(QStringLiteral("Cli_Err_OnPort")).arg(error.message, ctx.options.port));
}

/// A logo's picture becomes the PNG the logo is built from; its size is checked first.
std::optional<QString> logoPicture(CliContext &ctx, const ScreenPrinter &printer, const QString &path,
                                   const QTemporaryDir &dir, int &code)
{
    // The PNG is written inside the caller's temporary directory and goes away with it. That is
    // why runDownload keeps `converted` alive until the download has finished.
    const QString png = dir.filePath(QStringLiteral("CBT.png"));
    // An empty result means the conversion worked. A non-empty one is a text key, passed through
    // printer.text for the message.
    QString fault = SI2P(path, png);
    if (fault.isEmpty()) {
        // The size is read from the converted PNG, not the source file, so the check applies to
        // exactly what is sent.
        const QSize size = QImageReader(png).size();
        fault = LogoSizeFault(size.width(), size.height());
    }
    // The exit code travels through `code`, because the optional return can only signal that there
    // is no picture.
    if (!fault.isEmpty()) {
        code = ctx.failText(ExitUsage, printer.text(fault));
        return std::nullopt;
    }
    return png;
}

int runDownload(CliContext &ctx, DisplayKind kind, QStringList args)
{
    bool missing = false;
    // `missing` becomes true when --id is given without a value.
    const std::optional<QString> id = TakeOption(args, QStringLiteral("--id"), &missing);
    // After --id is taken out, exactly one path must remain, and --id is allowed only for logos.
    // For example, "screen firmware a.bin --id 3" ends in ExitUsage with no message.
    if (missing || args.size() != 1 || (kind != DisplayKind::Logo && id))
        return ExitUsage;
    const ScreenPrinter printer = printerOf(ctx);
    ScreenRequest request;
    request.kind = kind;
    request.path = args.first();
    // The store name comes from the user's path before a logo's path is swapped for the converted
    // PNG below, so the report names the user's file.
    request.storeName = QFileInfo(request.path).fileName();
    // An absent --id becomes an empty string. Trimming makes an ID of only spaces count as empty
    // too.
    request.logoId = id.value_or(QString()).trimmed();
    if (!QFileInfo::exists(request.path))
        return ctx.failText(ExitUsage, printer.text(QStringLiteral("_Err_FileNotExist")));
    // It is declared outside the logo branch so the converted PNG outlives the branch and is still
    // there when RunScreenDownload reads it.
    QTemporaryDir converted;
    if (kind == DisplayKind::Logo) {
        if (request.logoId.isEmpty())
            return ctx.failText(ExitUsage, printer.text(QStringLiteral("mNID")));
        int code = ExitUsage;
        const std::optional<QString> png = logoPicture(ctx, printer, request.path, converted, code);
        if (!png)
            return code;
        request.path = *png;
    }
    // It is held for the whole transfer and installation, the stretch in which Ctrl-C may cancel.
    const InterruptCancels interrupt;
    ScreenReport report;
    JobResult failed;
    {
        CliProgressLine progress(ctx.err); // either stage's own line
        failed = RunScreenDownload(Cmd(), printer, request, progress, report);
    }
    // A set JobResult carries the error; an empty one means the download and installation
    // finished.
    if (failed)
        return printerFailure(ctx, *failed);
    // On success the output is tab-separated "installed" with the stored name, then the printer's
    // success text on its own line.
    ctx.out << "installed\t" << report.job.StoreName << '\n' << report.successText << Qt::endl;
    return ExitOk;
}

int runEraseLogo(CliContext &ctx, const QStringList &args)
{
    if (args.size() > 1)
        return ExitUsage;
    const ScreenPrinter printer = printerOf(ctx);
    // args.value(0) gives an empty string when no argument was given. So "erase-logo" alone
    // reaches the ID check and fails with the mNID message rather than a bare usage code.
    const QString id = args.value(0).trimmed();
    // Nothing is sent without an ID.
    if (id.isEmpty())
        return ctx.failText(ExitUsage, printer.text(QStringLiteral("mNID")));
    if (const JobResult failed = RunLogoErase(Cmd(), printer, id))
        return printerFailure(ctx, *failed);
    ctx.out << "erased\t" << id << '\n' << printer.text(QStringLiteral("msgDS")) << Qt::endl;
    return ExitOk;
}

// The first argument picks the kind and the rest are passed on. A missing or unknown subcommand
// returns ExitUsage without a message.
int runScreen(CliContext &ctx, const QStringList &args)
{
    const QString what = args.value(0);
    if (what == QLatin1String("resources"))
        return runDownload(ctx, DisplayKind::Resources, args.mid(1));
    if (what == QLatin1String("firmware"))
        return runDownload(ctx, DisplayKind::Firmware, args.mid(1));
    if (what == QLatin1String("logo"))
        return runDownload(ctx, DisplayKind::Logo, args.mid(1));
    if (what == QLatin1String("erase-logo"))
        return runEraseLogo(ctx, args.mid(1));
    return ExitUsage;
}

} // namespace

const QList<CliCommand> &ScreenCommands()
{
    // The list is built once, on first call, and the same reference is returned after that.
    static const QList<CliCommand> commands = {
        {"screen",
         "screen resources|firmware PATH | screen logo PATH --id ID | screen erase-logo [ID]\n"
         "        the display's resources, firmware and boot logos (Ctrl-C cancels between packets)",
         runScreen},
    };
    return commands;
}
