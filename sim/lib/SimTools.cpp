/*
 * Answers and takes the tool values of a setval or getval. The clock is kept as an offset from the
 * computer's clock, so it keeps running after being set; the time stamp and the six date and time
 * fields are read from and written back to that one count. take() tries the clock first, then
 * range-checks the other tool keys and stores accepted values in PrinterState, answers RFID reads
 * from fixed tag texts, and returns nullopt for keys no tool handles.
 */
#include "SimTools.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace vexel::sim {

namespace {

// The tag in the encoder's field: its EPC area and its TID area.
const QByteArray TagEpc = "E28011606000020A4C3B9F17";
const QByteArray TagTid = "E2003412DC030118191053A6";

constexpr int MaxVariableLength = 16;

// Surrounding blanks are allowed: " 12 " gives 12, while "" and "12a" give nothing.
std::optional<qint64> number(const QByteArray &text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

bool inRange(const QByteArray &text, qint64 low, qint64 high)
{
    const std::optional<qint64> n = number(text);
    return n && *n >= low && *n <= high;
}

bool isVariable(const QByteArray &key)
{
    // Matches exactly "V00" through "V04".
    return key.size() == 3 && key.startsWith("V0") && key.at(2) >= '0' && key.at(2) <= '4';
}

bool variableText(const QByteArray &text)
{
    // Letters and digits only, at most 16 of them; an empty text passes.
    if (text.size() > MaxVariableLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// "r,h,AREA,START,LENGTH": area 2 from word 1 is the EPC, area 0 from word 2 the TID;
// the length is in bytes, an even number up to 12.
std::optional<QByteArray> tagRead(const QByteArray &command)
{
    // "r,h,2,1,6" gives the first 12 characters of TagEpc, two hex characters per byte; a length
    // of 3 or 14 is refused. Both tags hold 12 bytes, so length 12 returns a whole tag.
    const QByteArrayList parts = command.split(',');
    if (parts.size() != 5 || parts.at(0) != "r" || parts.at(1) != "h")
        return std::nullopt;
    const std::optional<qint64> length = number(parts.at(4));
    if (!length || *length < 2 || *length > 12 || *length % 2 != 0)
        return std::nullopt;
    if (parts.at(2) == "2" && parts.at(3) == "1")
        return TagEpc.left(*length * 2);
    if (parts.at(2) == "0" && parts.at(3) == "2")
        return TagTid.left(*length * 2);
    return std::nullopt;
}

// The order matches the parts arrays in value() and takeClock(), which fieldIndex() indexes.
const QByteArray ClockFields[] = {"year", "month", "date", "hour", "minute", "second"};

int fieldIndex(const QByteArray &key)
{
    for (int i = 0; i < 6; ++i) {
        if (key == ClockFields[i])
            return i;
    }
    return -1;
}

} // namespace

qint64 SimTools::clockSeconds() const
{
    // With an offset of 600, a computer clock at 400 reads as 1000 and five seconds later as 1005.
    return QDateTime::currentSecsSinceEpoch() + m_offset;
}

void SimTools::setClockSeconds(qint64 seconds)
{
    m_offset = seconds - QDateTime::currentSecsSinceEpoch();
}

std::optional<QByteArray> SimTools::value(const QByteArray &key) const
{
    if (key == "timestamp")
        return QByteArray::number(clockSeconds());
    const int field = fieldIndex(key);
    if (field < 0)
        return std::nullopt;
    // Fields are read in UTC, not the computer's local time.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(clockSeconds(), QTimeZone::utc());
    const int parts[6] = {now.date().year(), now.date().month(),  now.date().day(),
                          now.time().hour(), now.time().minute(), now.time().second()};
    // The year goes out as it is; every other field is padded to two digits, so March gives "03".
    return field == 0 ? QByteArray::number(parts[0])
                      : QByteArray::number(parts[field]).rightJustified(2, '0');
}

// The fields are set one at a time: each replaces its part of the running clock. A day
// past the month's end (31 while the month becomes February) is held at the last day
// until the day itself is written.
std::optional<SimTools::Taken> SimTools::takeClock(const QByteArray &key, const QByteArray &value)
{
    const std::optional<qint64> n = number(value);
    if (key == "timestamp") {
        // A negative or non-numeric time stamp is refused and the clock is left alone.
        if (!n || *n < 0)
            return Taken{true, {}};
        setClockSeconds(*n);
        return Taken{};
    }
    const int field = fieldIndex(key);
    // nullopt tells take() this key is not a clock field.
    if (field < 0)
        return std::nullopt;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(clockSeconds(), QTimeZone::utc());
    int parts[6] = {now.date().year(), now.date().month(),  now.date().day(),
                    now.time().hour(), now.time().minute(), now.time().second()};
    static const int highs[6] = {2099, 12, 31, 23, 59, 59};
    static const int lows[6] = {2000, 1, 1, 0, 0, 0};
    // Ranges are checked before the date is built, so the year stays within 2000 to 2099.
    if (!n || *n < lows[field] || *n > highs[field])
        return Taken{true, {}};
    parts[field] = int(*n);
    // The month's length comes from the possibly new year and month: with the clock on 31 January
    // 2023, writing month 2 gives 28 days and the day drops to 28, while writing date 30 in that
    // February is refused.
    const int lastDay = QDate(parts[0], parts[1], 1).daysInMonth();
    if (parts[2] > lastDay) {
        if (field == 2)
            return Taken{true, {}};
        parts[2] = lastDay;
    }
    const QDateTime set(QDate(parts[0], parts[1], parts[2]), QTime(parts[3], parts[4], parts[5]),
                        QTimeZone::utc());
    setClockSeconds(set.toSecsSinceEpoch());
    return Taken{};
}

std::optional<SimTools::Taken> SimTools::take(const QByteArray &key, const QByteArray &value,
                                              PrinterState &state)
{
    // A clock key always ends here, accepted or refused, so it is never stored as a plain value.
    if (std::optional<Taken> clock = takeClock(key, value))
        return clock;
    // Each branch below only decides ok; storing happens once after them.
    bool ok = true;
    if (key == "time_zone")
        ok = inRange(value, -720, 840);
    else if (key == "rfid_read_power" || key == "rfid_write_power")
        ok = inRange(value, 0, 27);
    else if (key == "rfid_pos_offset")
        ok = inRange(value, -80, 80);
    else if (key == "display_language")
        ok = inRange(value, 0, 255);
    else if (isVariable(key))
        ok = variableText(value);
    else if (key == "rfid_wr") {
        const std::optional<QByteArray> tag = tagRead(value);
        // A tag read is never stored; its reply is the tag text, and a malformed request is
        // refused.
        return tag ? Taken{false, *tag} : Taken{true, {}};
    } else
        return std::nullopt;
    if (ok)
        state.setValue(key, value.trimmed());
    return Taken{!ok, {}};
}

} // namespace vexel::sim
