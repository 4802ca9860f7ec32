// Faults the virtual printer can be told to show, for testing the utility's
// failure paths: silence, slowness, cut, garbled, padded or endless replies, a
// dropped link, a printer busy with a job, refused downloads and a lost packet
// acknowledgement.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <random>

namespace vexel::sim {

struct SimFault {
    // RefuseStart, LoseAck and BadChecksum are the transfers' faults, each carried out by
    // the transfer that knows its packets. The firmware loader refuses the update start,
    // loses its acknowledgements and result bytes, finds every image checksum wrong. The
    // display downloads answer the announcement NO, lose the acknowledgement of packet
    // `amount` (from 1; 0 loses every one) and report a bad checksum for the first packet.
    // The font library refuses to begin, loses the acknowledgement of packet `amount` or
    // closes packet `amount` with a wrong byte sum.
    enum class Mode {
        None,
        NoReply,
        Delay,
        Short,
        Garbage,
        DisconnectAfter,
        Fragments,   // each reply trickles out a few bytes at a time
        Junk,        // line noise arrives before each reply
        Huge,        // each reply is followed by `amount` bytes of filler
        Busy,        // printing: the status says so and nothing else is answered
        RefuseFiles, // every storage download announcement is answered NO
        LostAck,     // the acknowledgement of the first storage download packet never comes
        RefuseStart,
        LoseAck,
        BadChecksum
    };

    Mode mode = Mode::None;
    // milliseconds for Delay, received bytes for DisconnectAfter, filler for Huge, a packet for the transfers
    qint64 amount = 0;

    static SimFault none() { return {}; }
    static SimFault delay(qint64 ms) { return {Mode::Delay, ms}; }
    static SimFault disconnectAfter(qint64 bytes) { return {Mode::DisconnectAfter, bytes}; }
    static SimFault huge(qint64 bytes) { return {Mode::Huge, bytes}; }
    static SimFault of(Mode mode) { return {mode, 0}; }
    static SimFault loseAck(qint64 packet) { return {Mode::LoseAck, packet}; }

    bool operator==(const SimFault &) const = default;
};

// Reads the command-line form: none, no-reply, delay:MS, short, garbage,
// disconnect-after:N, fragments, junk, huge:N, busy, refuse-files, lost-ack, refuse-start,
// lose-ack, lose-ack:N, bad-checksum, bad-checksum:N. Empty when the text is not one of them.
std::optional<SimFault> parseFault(const QString &text);
QString faultText(const SimFault &fault);

// The reply as the faulty printer sends it. Delay and disconnect leave the bytes
// alone; the endpoint carries them out.
QByteArray distortReply(const QByteArray &reply, const SimFault &fault, std::mt19937 &random);

// What the junk fault puts before a reply: a line end, a zero byte and noise, as a
// line that picked up interference or a buffer left from an earlier job.
QByteArray junkBeforeReply();

// How the fragments fault cuts a reply: pieces of this many bytes, this far apart
// (shorter than the utility's quiet gap, so a careful reader joins them).
constexpr qsizetype FragmentBytes = 3;
constexpr int FragmentGapMs = 2;

} // namespace vexel::sim
