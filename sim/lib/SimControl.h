// Commands a running virtual printer takes on its standard input, one per line, so
// a technician or a test can change its state while the utility talks to it:
//   status 12,40,00     report these status bytes from now on
//   set NAME VALUE      store VALUE under the setting NAME (text frames)
//   ignore NAME|NUMBER  take writes of this setting in silence and keep nothing
//   refuse NAME|NUMBER  refuse writes of this setting ("none" ends either)
#pragma once

#include <QString>

namespace vexel::sim {

class SimServer;

/// Applies one control line; the answer to print (an error starts with "error:").
QString applyControlLine(SimServer &server, const QString &line);

} // namespace vexel::sim
