/*
 * Converts between a moment, six clock fields, the edit texts and the "yyyy-MM-dd HH:mm:ss" text,
 * always in the zone passed. MomentOf checks fields by turning them into a moment and back through
 * FieldsOf. MomentOfText matches the text's shape, then reuses FieldsFromTexts and MomentOf.
 */
#include "tools/ClockTime.h"

#include <QRegularExpression>

namespace {

const QString TextFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

ClockFields FieldsOf(const QDateTime &moment, const QTimeZone &zone)
{
    const QDateTime local = moment.toTimeZone(zone);
    const QDate d = local.date();
    const QTime t = local.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::optional<QDateTime> MomentOf(const ClockFields &f, const QTimeZone &zone)
{
    const QDate date(f.year, f.month, f.day);
    const QTime time(f.hour, f.minute, f.second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // A skipped local time comes back shifted, its fields differ from f, and the result is empty.
    const QDateTime moment(date, time, zone);
    // A local time skipped by a daylight-saving change does not exist in that zone.
    if (!moment.isValid() || FieldsOf(moment, zone) != f)
        return std::nullopt;
    return moment;
}

std::optional<ClockFields> FieldsFromTexts(const QStringList &texts)
{
    // Texts are trimmed, so " 7" reads as 7; a negative number passes here and is rejected by
    // MomentOf.
    if (texts.size() != 6)
        return std::nullopt;
    int numbers[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        numbers[i] = texts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return ClockFields{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
}

QStringList TextsOfFields(const ClockFields &f)
{
    // Month to second are padded to two digits (7 → "07"); the year is not padded, so 999 stays
    // "999".
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return {QString::number(f.year), two(f.month), two(f.day), two(f.hour), two(f.minute), two(f.second)};
}

std::optional<QDateTime> MomentOfText(const QString &text, const QTimeZone &zone)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern guarantees six digit groups, so FieldsFromTexts always yields a value here.
    return MomentOf(*FieldsFromTexts(match.capturedTexts().mid(1)), zone);
}

QString TextOfMoment(const QDateTime &moment, const QTimeZone &zone)
{
    return moment.toTimeZone(zone).toString(TextFormat);
}

int ZoneBiasMinutes(const QTimeZone &zone, const QDateTime &moment)
{
    // offsetFromUtc is in seconds east of UTC: +28800 gives −480.
    return -zone.offsetFromUtc(moment) / 60;
}
