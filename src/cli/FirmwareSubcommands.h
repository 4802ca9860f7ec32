#pragma once
// The subcommands of `vexel-cli firmware`; each way of updating lives in its own file.

#include "CliContext.h"

int RunFirmwareUpdate(CliContext &ctx, const QStringList &args); // update PATH [--force]
int RunFirmwareEnv(CliContext &ctx, const QStringList &args);    // env TEXT | --file PATH
int RunFirmwareOta(CliContext &ctx, const QStringList &args);    // ota PATH
int RunFirmwareCheck(CliContext &ctx, const QStringList &args);  // check
