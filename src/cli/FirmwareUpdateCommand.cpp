// vexel-cli firmware: placeholder until this way is built.
#include "FirmwareSubcommands.h"

int RunFirmwareUpdate(CliContext &ctx, const QStringList &)
{
    return ctx.failText(ExitUsage, QStringLiteral("not available yet"));
}

int RunFirmwareEnv(CliContext &ctx, const QStringList &)
{
    return ctx.failText(ExitUsage, QStringLiteral("not available yet"));
}

