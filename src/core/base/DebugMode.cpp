/*
 * Decides debug mode from marker files in a per-user folder. When the marker file exists at
 * construction, the single answer to `enter` is fixed for the whole run. Otherwise each IsOn call
 * checks that both the marker file and the program folder's marker exist at that moment.
 */
#include "base/DebugMode.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DefaultDebugMarkerFolder()
{
    QString folder = qEnvironmentVariable("VEXEL_DEBUG_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/vexel/xx20190807083000");
    // cleanPath drops a trailing slash, so one is added back: "/tmp/d/" becomes "/tmp/d" and then
    // "/tmp/d/".
    folder = QDir::cleanPath(folder);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool DebugMarkersPresent(const DebugMarkers &markers)
{
    return QFileInfo::exists(markers.markerFile()) && QFileInfo::exists(markers.programMarkerFile());
}

TDebugMode::TDebugMode(const DebugMarkers &markers, const std::function<bool()> &enter) : m_markers(markers)
{
    m_markerAtStart = MarkerExists();
    if (m_markerAtStart)
        m_answer = enter && enter();
}

bool TDebugMode::MarkerExists() const
{
    return QFileInfo::exists(m_markers.markerFile());
}

bool TDebugMode::RealMarkerExists() const
{
    return QFileInfo::exists(m_markers.realMarkerFile());
}

bool TDebugMode::IsOn() const
{
    if (m_markerAtStart)
        return m_answer;
    // Here both files are required, while the start-up check looks at the marker file alone.
    return DebugMarkersPresent(m_markers);
}
