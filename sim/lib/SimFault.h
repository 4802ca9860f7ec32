// Faults the virtual printer can be told to show, for testing the utility's
// failure paths: silence, slowness, cut or garbled replies and a dropped link.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <random>

namespace vexel::sim {

struct SimFault {
    enum class Mode {
        None,
        NoReply,
        Delay,
        Short,
        Garbage,
        DisconnectAfter,
        // Transfers in packets (the font library): the printer refuses to begin, loses the
        // acknowledgement of packet `amount`, or closes it with a wrong byte sum.
        RefuseStart,
        LoseAck,
        BadChecksum,
    };

    Mode mode = Mode::None;
    qint64 amount = 0; // milliseconds for Delay, received bytes for DisconnectAfter, a packet index

    static SimFault none() { return {}; }
    static SimFault delay(qint64 ms) { return {Mode::Delay, ms}; }
    static SimFault disconnectAfter(qint64 bytes) { return {Mode::DisconnectAfter, bytes}; }
    static SimFault of(Mode mode) { return {mode, 0}; }

    bool operator==(const SimFault &) const = default;
};

// Reads the command-line form: none, no-reply, delay:MS, short, garbage,
// disconnect-after:N, refuse-start, lose-ack:N, bad-checksum:N. Empty when the text is not one of them.
std::optional<SimFault> parseFault(const QString &text);
QString faultText(const SimFault &fault);

// The reply as the faulty printer sends it. Delay and disconnect leave the bytes
// alone; the endpoint carries them out.
QByteArray distortReply(const QByteArray &reply, const SimFault &fault, std::mt19937 &random);

} // namespace vexel::sim
