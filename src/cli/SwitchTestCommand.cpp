// vexel-cli switch-test: starts the printer's test program.
#include "CliCommands.h"
#include "CliFirmware.h"

#include "firmware/SwitchTest.h"
#include "protocol/CommandLayer.h"

namespace
{

// Takes no arguments: any argument is a usage error and exits 2 before the printer is asked
// anything.
int runSwitchTest(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty())
        return ExitUsage;
    FirmwarePrinter printer;
    printer.text = CliText;
    QString message;
    // A non-empty JobResult means failure, and its message goes out with exit 1; otherwise the
    // text the run left in message is printed and the command exits 0.
    if (const JobResult failed = RunSwitchTest(Cmd(), printer, message))
        return ctx.failText(ExitPrinter, failed->message);
    ctx.out << message << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &SwitchTestCommands()
{
    static const QList<CliCommand> commands = {
        {"switch-test", "switch-test\n        starts the printer's test program", runSwitchTest},
    };
    return commands;
}
