// The command line of vexel-printer-sim.
#pragma once

#include <QByteArray>
#include <optional>

#include "SimConfig.h"

#include <QStringList>

namespace vexel::sim {

enum class SimOptionsResult { Run, Help, Error };

// args includes the program name. On Help, message is the usage text; on Error,
// what was wrong.
/// "12,40,00" as the five status bytes the printer reports (missing ones are 00).
std::optional<QByteArray> parseStatusBytes(const QString &text);

SimOptionsResult parseSimOptions(const QStringList &args, SimConfig &config, QString &message);

} // namespace vexel::sim
