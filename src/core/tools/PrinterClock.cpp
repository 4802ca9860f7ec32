/*
 * Reads and sets the printer clock in one of three ways that ClockKeepingOf chooses: one Unix time
 * stamp, local date and time fields, or UTC fields beside a "time_zone" bias. ClockWriteOf works
 * out a moment in every form, and sendClock sends only the form the keeping uses. judgeClock then
 * reads the clock back through readClock and accepts it only when it trails the written moment by
 * no more than the elapsed time plus the slack. The timer starts before sending, so the window
 * covers every exchange, and a key-number printer restarts only after its read-back passes.
 */
#include "tools/PrinterClock.h"

#include "model/FeatureTable.h"
#include "protocol/Vocabulary.h"

#include <QElapsedTimer>

namespace {

/// A read-back may lag the written moment by the exchanges in between; the fields of
/// a text printer are read one by one and may straddle a second.
constexpr qint64 ReadBackSlackSeconds = 2;

// The order matches `parts` in sendClock, so index i pairs each key with its value.
const QByteArray FieldKeys[6] = {Key::year, Key::month, Key::date, Key::hour, Key::minute, Key::second};

std::optional<qint64> readNumber(CommandLayer &cmd, const QByteArray &key)
{
    bool ok = false;
    // The reply is trimmed because toLongLong fails on surrounding spaces; any reply that does not
    // parse gives nullopt.
    const qint64 n = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(key)).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

JobResult readClock(ToolSession &s, const ClockKeeping &keeping, const QTimeZone &zone, QDateTime &moment)
{
    CommandLayer &cmd = s.cmd();
    if (keeping.stamp) {
        const std::optional<qint64> stamp = readNumber(cmd, Key::timestamp);
        if (!stamp)
            return ReadFailure(cmd);
        // The stamp counts seconds since the epoch, so it is read as UTC whatever the computer's
        // zone.
        moment = QDateTime::fromSecsSinceEpoch(*stamp, QTimeZone::utc());
        return {};
    }
    QStringList texts;
    for (const QByteArray &key : FieldKeys)
        texts.append(CommandLayer::WithoutLineEnd(cmd.GetValueOnce(key)));
    const std::optional<ClockFields> fields = FieldsFromTexts(texts);
    const std::optional<QDateTime> read =
        fields ? MomentOf(*fields, keeping.fieldsInUtc ? QTimeZone::utc() : zone) : std::nullopt;
    // If any field fails to parse, or the fields make no valid moment, the whole read fails.
    if (!read)
        return ReadFailure(cmd);
    moment = *read;
    return {};
}

JobResult sendClock(CommandLayer &cmd, const ClockKeeping &keeping, const ClockWrite &write)
{
    if (keeping.stamp)
        return cmd.SetValue(Key::timestamp, QString::number(write.stamp)) == 0 ? JobResult{}
                                                                               : WriteFailure(cmd);
    const int parts[6] = {write.fields.year, write.fields.month,  write.fields.day,
                          write.fields.hour, write.fields.minute, write.fields.second};
    for (int i = 0; i < 6; ++i) {
        if (cmd.SetValue(FieldKeys[i], QString::number(parts[i])) != 0)
            return WriteFailure(cmd);
    }
    // The bias goes after the six fields on every field printer; it is 0 where the fields are
    // local time.
    return cmd.SetValue(Key::time_zone, QString::number(write.bias)) == 0 ? JobResult{} : WriteFailure(cmd);
}

/// The clock now reads what was written plus the time since, within the slack.
JobResult judgeClock(ToolSession &s, const ClockKeeping &keeping, const ClockWrite &write,
                     const QDateTime &moment, const QTimeZone &zone, const QElapsedTimer &since)
{
    CommandLayer &cmd = s.cmd();
    // Only UTC-field printers keep a bias. It is checked first, so a wrong zone is reported under
    // "time_zone" and not as a clock mismatch.
    if (!keeping.stamp && keeping.fieldsInUtc) {
        const std::optional<qint64> bias = readNumber(cmd, Key::time_zone);
        if (!bias)
            return ReadFailure(cmd);
        if (*bias != write.bias)
            return NotKept(Key::time_zone);
    }
    QDateTime read;
    // A first read that falls outside the window gets one more read before the write counts as not
    // kept.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (JobResult fault = readClock(s, keeping, zone, read))
            return fault;
        const qint64 lag = moment.secsTo(read);
        // Example: the moment written is 12:00:00 and 3500 ms have passed, so elapsed/1000 is 3
        // and the window runs from -1 to 5 seconds. A read of 12:00:04 passes; a read of 11:59:58
        // fails.
        if (lag >= -1 && lag <= since.elapsed() / 1000 + ReadBackSlackSeconds)
            return {};
    }
    // After both attempts fail, the fault names the stamp key or, for field printers, the seconds
    // key.
    return NotKept(keeping.stamp ? Key::timestamp : Key::second);
}

} // namespace

ClockKeeping ClockKeepingOf(const QString &model, int generation)
{
    ClockKeeping keeping;
    // Generation 1 keeps a stamp; the feature table is asked about UTC fields only for the other
    // printers.
    keeping.stamp = generation == 1;
    keeping.fieldsInUtc = !keeping.stamp && FTNCheckModel(QStringLiteral("FTNNo_Rtc_SetIsY"), model);
    return keeping;
}

ClockWrite ClockWriteOf(const ClockKeeping &keeping, const QDateTime &moment, const QTimeZone &zone)
{
    ClockWrite write;
    write.stamp = moment.toSecsSinceEpoch();
    write.fields = FieldsOf(moment, keeping.fieldsInUtc ? QTimeZone::utc() : zone);
    // The bias is taken at the moment being written, so the offset in force on that date is used.
    write.bias = keeping.fieldsInUtc ? ZoneBiasMinutes(zone, moment) : 0;
    return write;
}

JobResult ReadPrinterClock(CommandLayer &cmd, const ToolPrinter &printer, const QTimeZone &zone,
                           QDateTime &moment)
{
    ToolSession session(cmd, printer);
    if (session.fault())
        return session.fault();
    return readClock(session, ClockKeepingOf(printer.model, session.generation()), zone, moment);
}

JobResult WritePrinterClock(CommandLayer &cmd, const ToolPrinter &printer, const QDateTime &moment,
                            const QTimeZone &zone)
{
    ToolSession session(cmd, printer);
    if (session.fault())
        return session.fault();
    const ClockKeeping keeping = ClockKeepingOf(printer.model, session.generation());
    const ClockWrite write = ClockWriteOf(keeping, moment, zone);
    QElapsedTimer since;
    since.start();
    if (JobResult fault = sendClock(cmd, keeping, write))
        return fault;
    if (JobResult fault = judgeClock(session, keeping, write, moment, zone, since))
        return fault;
    // A key-number printer takes the new time stamp over at its restart.
    if (keeping.stamp && cmd.DoAction(Act::reset_printer) != 0)
        return WriteFailure(cmd);
    return {};
}
