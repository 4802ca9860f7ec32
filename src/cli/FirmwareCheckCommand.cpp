// vexel-cli firmware: placeholder until this way is built.
#include "FirmwareSubcommands.h"

int RunFirmwareCheck(CliContext &ctx, const QStringList &)
{
    return ctx.failText(ExitUsage, QStringLiteral("not available yet"));
}
