// vexel-cli firmware ota PATH: the OTA download in upgrade mode (the update request,
// the printer's restart into its update state, the packets).
#include "CliFirmware.h"
#include "FirmwareSubcommands.h"

#include "base/DebugMode.h"
#include "base/ProgramFolder.h"
#include "firmware/FirmwareImageHeader.h"
#include "firmware/OtaDownload.h"
#include "model/FeatureTable.h"
#include "protocol/CommandLayer.h"

int RunFirmwareOta(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    // removeAll drops every "--force", so a repeated flag is accepted; exactly one argument, the
    // image path, must be left.
    const bool force = args.removeAll(QStringLiteral("--force")) > 0;
    if (args.size() != 1)
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    FirmwarePrinter printer = CliFirmwarePrinter(ctx);
    // A model the feature table does not list for OTA download is refused by its name before the
    // image is read.
    if (!FTNCheckModel(QStringLiteral("FTNNo_DownloadDFU_Ota"), printer.model))
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), printer.model);
    const ImageInspection seen = InspectFirmwareImage(args.first(), printer.model);
    if (!seen.readable)
        return ctx.fail(ExitUsage, QStringLiteral("_Err_FileNotExist"));
    ctx.err << CliText(QStringLiteral("Lang_Fw_ImageSize")).arg(seen.size) << Qt::endl;
    // An image whose header names another model is refused unless --force was given; its size has
    // already been printed to stderr.
    if (!seen.fitsModel && !force)
        return ctx.failText(
            ExitUsage, CliText(QStringLiteral("Lang_Fw_OtherModel")).arg(seen.header->model, printer.model));
    // The delay between packets depends on whether debug markers are present in the default marker
    // folder or the program folder.
    printer.otaDelayMs =
        OtaDelayFor(DebugMarkersPresent({DefaultDebugMarkerFolder(), ProgramFolder()}), ProgramFolder());

    // Kept alive for the whole download, so that Ctrl-C cancels between packets.
    const InterruptCancels interrupt;
    FirmwareReport report;
    JobResult failed;
    {
        CliProgressLine context(ctx.err);
        failed = RunOtaDownload(Cmd(), printer, FirmwareRequest{args.first(), force, 2}, context, report);
    }
    return FinishFirmwareJob(ctx, failed, report);
}
