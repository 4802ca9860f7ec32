/*
 * Declares one accessor per command group of vexel-cli. Each accessor returns a constant reference
 * to a list of CliCommand entries, so each group's list outlives the call. The lists are defined
 * in each group's own source file.
 */
#pragma once
// The command groups of vexel-cli; each group lives in its own file.

#include "CliContext.h"

#include <QList>

const QList<CliCommand> &ProtocolCommands();
const QList<CliCommand> &ConsoleCommands();
const QList<CliCommand> &ModelCommands();
const QList<CliCommand> &StatusCommands();
const QList<CliCommand> &ValueCommands();
const QList<CliCommand> &ParamCommands();
const QList<CliCommand> &WriteParamCommands();
const QList<CliCommand> &ConnectCommands();
const QList<CliCommand> &FontKeyCommands();
const QList<CliCommand> &ToolCommands();
const QList<CliCommand> &StationCommands();
const QList<CliCommand> &FilesCommands();
const QList<CliCommand> &FirmwareCommands();
const QList<CliCommand> &DoctorCommands();
const QList<CliCommand> &SupportCommands();
const QList<CliCommand> &SwitchTestCommands();
const QList<CliCommand> &ScreenCommands();
const QList<CliCommand> &FontLibCommands();
