#include "CliDebugLog.h"

#include "base/DebugMode.h"
#include "base/ProgramFolder.h"
#include "link/WireSecrets.h"

namespace
{
DebugMarkers cliMarkers()
{
    return DebugMarkers{DefaultDebugMarkerFolder(), ProgramFolder()};
}
} // namespace

CliDebugLog::CliDebugLog()
    : m_log(cliMarkers().debugBaseFolder(),
            [markers = cliMarkers()] { return DebugMarkersPresent(markers); }),
      m_sink(&m_log)
{
    m_log.setLineFilter(&MaskSecrets);
}
