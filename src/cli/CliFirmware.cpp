/*
 * Adapts firmware jobs to the command line. CliFirmwarePrinter gives the job the base model name,
 * texts that fall back to their keys, and a version reader bound to the model's traits.
 * FinishFirmwareJob turns the outcome into output and an exit code.
 */
#include "CliFirmware.h"

#include "lang/LangFile.h"
#include "model/ModelNames.h"
#include "status/FirmwareVersion.h"
#include "status/PrinterTraits.h"

QString CliText(const QString &key)
{
    const QString shown = LangText(key);
    return shown.isEmpty() ? key : shown;
}

FirmwarePrinter CliFirmwarePrinter(CliContext &ctx)
{
    FirmwarePrinter printer;
    printer.model = NamesOfShownModel(ctx.options.model).basName;
    printer.text = CliText;
    const PrinterTraits traits = TraitsOfModel(printer.model, ctx.options.factory);
    // traits is captured by value, so the reader stays usable after this call returns.
    printer.readVersion = [traits](CommandLayer &cmd, QString &version) {
        return ReadFirmwareVersion(cmd, traits, false, version);
    };
    return printer;
}

int FinishFirmwareJob(CliContext &ctx, const JobResult &failed, const FirmwareReport &report)
{
    if (failed) {
        ctx.failText(ExitPrinter, failed->message);
        return ExitPrinter;
    }
    ctx.out << report.message << Qt::endl;
    if (!report.newVersion.isEmpty())
        ctx.out << "version\t" << report.oldVersion << '\t' << report.newVersion << Qt::endl;
    return ExitOk;
}
