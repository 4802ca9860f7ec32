// Faults the virtual printer can be told to show, for testing the utility's
// failure paths: silence, slowness, cut or garbled replies and a dropped link.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <random>

namespace vexel::sim {

struct SimFault {
    // The display downloads also know RefuseStart (the announcement is answered NO),
    // LoseAck (the acknowledgement of packet `amount`, from 1, never comes) and
    // BadChecksum (the first packet's acknowledgement reports or carries a bad checksum).
    enum class Mode {
        None,
        NoReply,
        Delay,
        Short,
        Garbage,
        DisconnectAfter,
        RefuseStart,
        LoseAck,
        BadChecksum
    };

    Mode mode = Mode::None;
    qint64 amount = 0; // milliseconds for Delay, received bytes for DisconnectAfter, the packet for LoseAck

    static SimFault none() { return {}; }
    static SimFault delay(qint64 ms) { return {Mode::Delay, ms}; }
    static SimFault disconnectAfter(qint64 bytes) { return {Mode::DisconnectAfter, bytes}; }
    static SimFault of(Mode mode) { return {mode, 0}; }
    static SimFault loseAck(qint64 packet) { return {Mode::LoseAck, packet}; }

    bool operator==(const SimFault &) const = default;
};

// Reads the command-line form: none, no-reply, delay:MS, short, garbage,
// disconnect-after:N, refuse-start, lose-ack:N, bad-checksum. Empty when the text is not one of them.
std::optional<SimFault> parseFault(const QString &text);
QString faultText(const SimFault &fault);

// The reply as the faulty printer sends it. Delay and disconnect leave the bytes
// alone; the endpoint carries them out.
QByteArray distortReply(const QByteArray &reply, const SimFault &fault, std::mt19937 &random);

} // namespace vexel::sim
