#pragma once
// The audit file of station mode: one JSON line per printer applied, appended to
// DIR/station-report.jsonl, so that a line of a hundred printers leaves one file.

#include "CliContext.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

struct StationRecord {
    QString serialNo;
    QString model;
    QString firmware;
    QStringList written;
    QJsonArray notStuck;
};

QString StationReportPath(const QString &dir);

/// The printer's serial number and firmware version, read after the apply; empty
/// fields when the printer did not give them.
StationRecord ReadStationIdentity(CliContext &ctx, const QStringList &written, const QJsonArray &notStuck);

/// Appends the record with the current time (UTC). The file is replaced whole, never
/// left half written. False when it could not be written.
bool AppendStationRecord(const QString &dir, const StationRecord &record);
