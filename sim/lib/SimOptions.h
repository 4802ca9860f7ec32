// The command line of vexel-printer-sim.
#pragma once

#include "SimConfig.h"

#include <QStringList>

namespace vexel::sim {

enum class SimOptionsResult { Run, Help, Error };

// args includes the program name. On Help, message is the usage text; on Error,
// what was wrong.
SimOptionsResult parseSimOptions(const QStringList &args, SimConfig &config, QString &message);

} // namespace vexel::sim
