// vexel-cli connect: the connect sequence the window runs after a model change, with
// its connect records, for scripts and production lines.
#include "CliCommands.h"

#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "connect/ConnectPrinter.h"
#include "connect/ConnectRecords.h"
#include "connect/PortSelection.h"
#include "model/ModelNames.h"
#include "model/PrtInfoStore.h"
#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"

namespace
{

/// The device object of the window program, over the command layer's printer object.
void prepareDevice(TDevPrt &device, CliContext &ctx)
{
    device.Handle = Cmd().Handle;
    device.ObjectCreated = Cmd().Handle != nullptr;
    device.Messages = &ctx.messages;
    device.Text = [](const QString &key) { return LangText(key); };
    device.PortSetting = ctx.options.port;
    device.PortType = PortTypeOfSetting(ctx.options.port);
}

int runConnect(CliContext &ctx, const QStringList &args)
{
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    if (!args.isEmpty())
        return ExitUsage;
    const ModelNamePair names = NamesOfShownModel(ctx.options.model);
    ConnectRequest request;
    request.shownModel = ctx.options.model;
    request.printer = TraitsOfModel(names.basName, ctx.options.factory);

    const PrinterTraits printer = request.printer;
    DevPrtModelInfo info;
    info.feature = printer.has;
    info.keyParamsModel = [printer] { return printer.inKeyParams() || printer.inNoTextParams(); };
    TDevPrt device(Cmd(), info);
    prepareDevice(device, ctx);

    // As in the window: the model change's probe settles the frame family first.
    ProbeOnModelChange(Cmd(), device, names.basName);
    PrtInfoStore store(ProgramFolder());
    ConnectRecords records(store.ini());
    const ConnectOutcome outcome = ConnectPrinter(Cmd(), device, records, request);
    if (!outcome.opened)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_OpenPort"));
    if (outcome.resolution.isEmpty())
        return ctx.fail(ExitPrinter, QStringLiteral("Cli_Err_NoAnswer"));
    ctx.out << "resolution\t" << outcome.resolution << Qt::endl;
    if (!outcome.versionRead)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));
    ctx.out << "version\t" << outcome.version << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &ConnectCommands()
{
    static const QList<CliCommand> commands = {
        {"connect",
         "connect                     open the port, read resolution and firmware version, write the "
         "connect records (needs --model)",
         runConnect},
    };
    return commands;
}
