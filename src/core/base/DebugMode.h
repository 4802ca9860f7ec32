#pragma once
// Debug mode: developer diagnostics switched on by a marker file and a question at
// start. The marker files live in a folder of the user's own (by default
// <XDG config home>/vexel/xx20190807083000/, overridable with VEXEL_DEBUG_DIR), never in
// a place other users can write to.

#include <QString>

#include <functional>

struct DebugMarkers {
    /// Folder of the marker files, with trailing separator.
    QString markerFolder;
    /// The program folder, with trailing separator (holds "x20191107083000.txt").
    QString programFolder;

    QString markerFile() const { return markerFolder + QStringLiteral("dfile20190807083000.txt"); }
    /// Makes the parameter pages show their test tab.
    QString realMarkerFile() const { return markerFolder + QStringLiteral("dfile20190807083000-Real.txt"); }
    QString programMarkerFile() const { return programFolder + QStringLiteral("x20191107083000.txt"); }
    /// Where the debug log and the library's debug files go.
    QString debugBaseFolder() const { return markerFolder + QStringLiteral("Base_Vexel_20191110_084601/"); }
};

/// Both the marker file and the program folder's marker exist now: debug mode for a run
/// that was not asked "Enter DMode?" at start (and for the command line, which asks nobody).
bool DebugMarkersPresent(const DebugMarkers &markers);

/// The default marker folder: VEXEL_DEBUG_DIR when set, else below the user's config folder.
QString DefaultDebugMarkerFolder();

class TDebugMode
{
public:
    /// Asks `enter` ("Enter DMode?") once when the marker file exists now; its answer
    /// holds for the whole run. Without the marker the mode is tested anew at every use.
    TDebugMode(const DebugMarkers &markers, const std::function<bool()> &enter);

    bool IsOn() const;
    bool MarkerAtStart() const { return m_markerAtStart; }
    /// The marker file exists now (whatever the answer was).
    bool MarkerExists() const;
    bool RealMarkerExists() const;
    const DebugMarkers &Markers() const { return m_markers; }

private:
    DebugMarkers m_markers;
    bool m_markerAtStart = false;
    bool m_answer = false;
};
