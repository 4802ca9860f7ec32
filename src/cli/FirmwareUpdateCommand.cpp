// vexel-cli firmware update PATH [--force] and firmware env TEXT | --file PATH.
// The update takes the way the model takes (as the window does); before anything is
// sent the image's size is said and an image made for another model is refused
// unless --force is given.
#include "CliArgs.h"
#include "CliFirmware.h"
#include "FirmwareSubcommands.h"

#include "base/ProgramFolder.h"
#include "firmware/EnvDownload.h"
#include "firmware/EnvImage.h"
#include "firmware/FirmwareImageHeader.h"
#include "firmware/FirmwareWay.h"
#include "protocol/CommandLayer.h"

#include <QFile>

namespace
{

/// Says the image's size and what its header tells; false when it must not be sent.
bool announceImage(CliContext &ctx, const FirmwarePrinter &printer, const QString &path, bool force,
                   int &code)
{
    const ImageInspection seen = InspectFirmwareImage(path, printer.model);
    if (!seen.readable) {
        code = ctx.fail(ExitUsage, QStringLiteral("_Err_FileNotExist"));
        return false;
    }
    QString line = CliText(QStringLiteral("Lang_Fw_ImageSize")).arg(seen.size);
    if (seen.header)
        line += CliText(QStringLiteral("Lang_Fw_ImageFor")).arg(seen.header->model, seen.header->version);
    ctx.err << line << Qt::endl;
    if (!seen.fitsModel && !force) {
        code = ctx.failText(
            ExitUsage, CliText(QStringLiteral("Lang_Fw_OtherModel")).arg(seen.header->model, printer.model) +
                           QStringLiteral(" (--force)"));
        return false;
    }
    return true;
}

} // namespace

int RunFirmwareUpdate(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    const bool force = TakeFlag(args, QStringLiteral("--force"));
    if (args.size() != 1)
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    const FirmwarePrinter printer = CliFirmwarePrinter(ctx);
    int code = ExitUsage;
    if (!announceImage(ctx, printer, args.first(), force, code))
        return code;

    const InterruptCancels interrupt;
    FirmwareRequest request{args.first(), force};
    DownloadJob job;
    FirmwareReport report;
    JobResult failed;
    {
        CliProgressLine context(ctx.err);
        failed = RunFirmwareUpdate(Cmd(), printer, request, context, job, report);
    }
    return FinishFirmwareJob(ctx, failed, report);
}

int RunFirmwareEnv(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const std::optional<QString> file = TakeOption(args, QStringLiteral("--file"), &missing);
    if (missing || (file ? !args.isEmpty() : args.size() != 1))
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    QString entered = file ? QString() : args.first();
    if (file) {
        QFile text(*file);
        if (!text.open(QIODevice::ReadOnly))
            return ctx.fail(ExitUsage, QStringLiteral("_Err_FileNotExist"));
        entered = QString::fromLatin1(text.readAll()).trimmed();
    }
    const FirmwarePrinter printer = CliFirmwarePrinter(ctx);
    // Input the printer would never see is bad usage: said before the port opens.
    if (entered.trimmed().isEmpty())
        return ctx.failText(ExitUsage, CliText(QStringLiteral("Lang_EnvVarIsEmpty")));
    QByteArray image;
    QString detail;
    if (const EnvBuildFault fault = BuildEnvImage(ProgramFolder(), entered.trimmed(), image, &detail);
        fault != EnvBuildFault::None)
        return ctx.failText(ExitUsage, EnvBuildFaultText(printer, int(fault), detail));
    FirmwareReport report;
    const JobResult failed = RunEnvDownload(Cmd(), printer, ProgramFolder(), entered, report);
    return FinishFirmwareJob(ctx, failed, report);
}
