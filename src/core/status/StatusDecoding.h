#pragma once
// Decoding the printer's status bytes into conditions, each named by its language key.
// Key-number printers report a condition with a set bit; text printers with a
// cleared one, and some of them also report a lost Wi-Fi link.

#include "status/PrinterTraits.h"

#include <QByteArray>
#include <QStringList>

enum class StatusDecoding { ActiveHigh, ActiveLow, ActiveLowWithWifi };

StatusDecoding ChooseStatusDecoding(int protocolGeneration, const PrinterTraits &printer);

/// The language keys of the conditions found in bytes 0 to 2 (missing bytes read as 0),
/// in the printer's order: byte 0 first, low bit first.
QStringList StatusConditionKeys(const QByteArray &status, StatusDecoding decoding);

/// The keys shown for a reading: the conditions, or "PState0" when none was found
/// and at least one byte came back; nothing when nothing came.
QStringList StatusShownKeys(const QByteArray &status, int count, StatusDecoding decoding);

enum class StatusSeverity { Normal, Warning, Error };
/// How much a condition stops the printer, for the colour and icon of its line.
StatusSeverity SeverityOf(const QString &conditionKey);
