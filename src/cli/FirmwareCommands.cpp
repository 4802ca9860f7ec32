// vexel-cli firmware: one command word, one file per way of updating.
#include "CliCommands.h"
#include "FirmwareSubcommands.h"

namespace
{

// Pairs a subcommand word with its handler; the word must match the first argument exactly, case
// included.
struct FirmwareSubcommand {
    const char *name;
    CliCommandFn run;
};

const FirmwareSubcommand Subcommands[] = {
    {"update", RunFirmwareUpdate},
    {"env", RunFirmwareEnv},
    {"ota", RunFirmwareOta},
    {"check", RunFirmwareCheck},
};

// The first argument picks the subcommand and the rest goes to it: for "firmware check --service
// X", RunFirmwareCheck gets ["--service", "X"]. No arguments, or a word not in the table, returns
// ExitUsage with no message.
int runFirmware(CliContext &ctx, const QStringList &args)
{
    if (args.isEmpty())
        return ExitUsage;
    for (const FirmwareSubcommand &sub : Subcommands) {
        if (args.first() == QLatin1String(sub.name))
            return sub.run(ctx, args.mid(1));
    }
    return ExitUsage;
}

} // namespace

const QList<CliCommand> &FirmwareCommands()
{
    // Built once, on the first call, and returned by reference after that.
    static const QList<CliCommand> commands = {
        {"firmware",
         "firmware update PATH [--force] | firmware env TEXT | firmware env --file PATH\n"
         "  firmware ota PATH | firmware check [--service URL]\n"
         "        the printer's firmware (needs --model; Ctrl-C cancels between packets)",
         runFirmware},
    };
    return commands;
}
