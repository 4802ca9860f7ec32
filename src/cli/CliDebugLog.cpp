/*
 * Builds the debug log over the default marker folder and the program folder. It writes only while
 * DebugMarkersPresent holds, and each line passes MaskSecrets first.
 */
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

QString CliDebugLogFolder()
{
    const DebugMarkers markers = cliMarkers();
    const TDebugLog log(markers.debugBaseFolder(), [markers] { return DebugMarkersPresent(markers); });
    const QString folder = log.folder();
    // InvalidFolder becomes an empty string, so callers only test isEmpty.
    return folder == TDebugLog::InvalidFolder ? QString() : folder;
}

CliDebugLog::CliDebugLog()
    : m_log(cliMarkers().debugBaseFolder(),
            [markers = cliMarkers()] { return DebugMarkersPresent(markers); }),
      m_sink(&m_log)
{
    m_log.setLineFilter(&MaskSecrets);
}
