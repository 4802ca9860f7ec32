// The printer's accessory tools: a real-time clock that runs, the RFID encoder with
// its ranges and its tag, the five intelligent variables and the display language.
// The clock is one count of seconds that keeps running from the moment it was set; the
// time stamp and the six date and time fields are two views of it.
#pragma once

#include "PrinterState.h"

#include <QByteArray>

#include <optional>

namespace vexel::sim {

class SimTools
{
public:
    // What a setval of a tool's value came to.
    struct Taken {
        bool refused = false; // out of range or malformed: the printer keeps its value
        QByteArray reply;     // what the printer answers (a tag read)
    };

    // The value of a key the tools answer themselves (the clock); empty for others.
    std::optional<QByteArray> value(const QByteArray &key) const;
    // Empty when the key is no tool's: the caller stores it as any other value.
    std::optional<Taken> take(const QByteArray &key, const QByteArray &value, PrinterState &state);

    // Seconds since 1970-01-01 00:00 UTC on the printer's clock.
    qint64 clockSeconds() const;
    void setClockSeconds(qint64 seconds);

private:
    std::optional<Taken> takeClock(const QByteArray &key, const QByteArray &value);

    qint64 m_offset = 0; // the printer's clock minus the computer's
};

} // namespace vexel::sim
