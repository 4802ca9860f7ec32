#pragma once
// The flight recorder: every frame written to or read from a printer, with the time,
// the port and the direction, kept in a rolling file in the user data folder so that
// a user can send what happened when something went wrong. The bytes recorded are the
// ones the wire trace shows: a Wi-Fi key, PIN or password is starred in the record,
// never in the frame.
//
// Records are gathered in memory and appended in whole blocks (no sync per frame), so
// an exchange is never slowed by the disk. A recorder that cannot write goes quiet for
// the rest of the run and says so once through the store problem handler; it never
// fails an exchange. Two files take turns: once the current file passes its limit it
// becomes the old one and a new current file begins.

#include <QByteArray>
#include <QString>
#include <QStringList>

enum class FrameDirection { Written, Read };

struct FlightRecorderSettings {
    /// Folder of the two files; created when missing.
    QString folder;
    /// Size at which the current file is turned over.
    qint64 fileLimit = 1024 * 1024;
    /// Bytes of one frame shown in full; the rest is counted (firmware packets).
    int frameLimit = 1024;
};

inline constexpr const char *FlightRecordFileName = "FlightRecorder.log";
inline constexpr const char *FlightRecordOldFileName = "FlightRecorder.old.log";

/// <user data folder>/FlightRecorder/, where the programs record.
QString DefaultFlightRecorderFolder();
/// Starts recording for the whole process (the programs do at start-up).
void StartFlightRecorder(const FlightRecorderSettings &settings);
/// Writes what is gathered and stops; recording calls after it are ignored.
void StopFlightRecorder();
/// Writes what is gathered (at each port close, and before a support bundle is made).
void FlushFlightRecorder();
/// The folder of the running recorder; empty while none runs.
QString FlightRecorderFolder();
/// The recorder's files that exist in `folder`, the old one first.
QStringList FlightRecordFiles(const QString &folder);

/// One frame as shown (secrets starred already).
void RecordFrame(const QString &port, FrameDirection direction, const QByteArray &shown);
/// A line about the port: opened, closed, a failure with its result.
void RecordPortEvent(const QString &port, const QString &event);
