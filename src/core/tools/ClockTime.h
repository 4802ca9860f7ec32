#pragma once
// The printer clock's time values and the computer's: six edit fields, the Unix time
// stamp of key-number printers, the text form of the command line and the time-zone
// bias. Every conversion takes the zone it works in, so that the program passes the
// computer's zone and tests a fixed one.

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <optional>

/// The six clock fields as the printer and the window's edits hold them.
struct ClockFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const ClockFields &) const = default;
};

/// The fields of `moment` in `zone`.
ClockFields FieldsOf(const QDateTime &moment, const QTimeZone &zone);
/// The moment the fields name in `zone`; empty for an impossible date or time
/// (month 13, 31 February, hour 24).
std::optional<QDateTime> MomentOf(const ClockFields &fields, const QTimeZone &zone);
/// Six edit texts (year, month, day, hour, minute, second) read as whole numbers; empty
/// when one is blank or not a number.
std::optional<ClockFields> FieldsFromTexts(const QStringList &texts);
/// The edit texts of the fields: the year as a number, the rest with two digits.
QStringList TextsOfFields(const ClockFields &fields);

/// "YYYY-MM-DD HH:MM:SS" read in `zone`; empty when malformed or impossible.
std::optional<QDateTime> MomentOfText(const QString &text, const QTimeZone &zone);
/// The moment as "YYYY-MM-DD HH:MM:SS" in `zone`.
QString TextOfMoment(const QDateTime &moment, const QTimeZone &zone);

/// The zone's bias at `moment` in minutes: what is added to local time to give UTC
/// (−480 for a zone eight hours east of Greenwich).
int ZoneBiasMinutes(const QTimeZone &zone, const QDateTime &moment);
