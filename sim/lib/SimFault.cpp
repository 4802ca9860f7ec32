/*
 * Converts faults between their command-line text and SimFault values, and applies the faults that
 * change a reply's bytes. parseFault tries the table of amount-free words first, then each
 * "word:N" prefix. faultText reverses this, writing the amount for modes that carry one and the
 * table word for the rest. distortReply changes only the bytes; the other modes pass the reply
 * through unchanged, for their endpoint or transfer to carry out.
 */
#include "SimFault.h"

namespace vexel::sim {

namespace {

using Mode = SimFault::Mode;

// The faults without an amount, by their command-line word.
struct NamedFault {
    Mode mode;
    const char *text;
};
// Both directions use this table, so a word added here is both parsed and printed; for LoseAck and
// BadChecksum, faultText returns the amount form before it reaches the table.
constexpr NamedFault namedFaults[] = {
    {Mode::None, "none"},
    {Mode::NoReply, "no-reply"},
    {Mode::Short, "short"},
    {Mode::Garbage, "garbage"},
    {Mode::Fragments, "fragments"},
    {Mode::Junk, "junk"},
    {Mode::Busy, "busy"},
    {Mode::RefuseFiles, "refuse-files"},
    {Mode::LostAck, "lost-ack"},
    {Mode::RefuseStart, "refuse-start"},
    {Mode::BadChecksum, "bad-checksum"},
    {Mode::LoseAck, "lose-ack"},
};

std::optional<qint64> amountAfter(const QString &text, QLatin1String head)
{
    if (!text.startsWith(head))
        return std::nullopt;
    bool ok = false;
    // Example: "delay:250" with head "delay:" gives 250; "delay:" alone or "delay:-5" give
    // nothing, and parseFault then returns empty.
    const qint64 amount = QStringView(text).mid(head.size()).toLongLong(&ok);
    if (!ok || amount < 0)
        return std::nullopt;
    return amount;
}

} // namespace

std::optional<SimFault> parseFault(const QString &text)
{
    for (const NamedFault &named : namedFaults) {
        // Exact match only, so "lose-ack" comes from the table with packet 0, while "lose-ack:2"
        // falls through to its prefix below.
        if (text == QLatin1String(named.text))
            return SimFault::of(named.mode);
    }
    if (const auto ms = amountAfter(text, QLatin1String("delay:")))
        return SimFault::delay(*ms);
    if (const auto bytes = amountAfter(text, QLatin1String("disconnect-after:")))
        return SimFault::disconnectAfter(*bytes);
    if (const auto packet = amountAfter(text, QLatin1String("lose-ack:")))
        return SimFault::loseAck(*packet);
    // This mode has no named constructor, so the value is built directly with its packet.
    if (const auto packet = amountAfter(text, QLatin1String("bad-checksum:")))
        return SimFault{Mode::BadChecksum, *packet};
    if (const auto bytes = amountAfter(text, QLatin1String("huge:")))
        return SimFault::huge(*bytes);
    return std::nullopt;
}

QString faultText(const SimFault &fault)
{
    switch (fault.mode) {
    case Mode::Delay:
        return QStringLiteral("delay:%1").arg(fault.amount);
    case Mode::DisconnectAfter:
        return QStringLiteral("disconnect-after:%1").arg(fault.amount);
    case Mode::LoseAck:
        return QStringLiteral("lose-ack:%1").arg(fault.amount);
    case Mode::BadChecksum:
        return QStringLiteral("bad-checksum:%1").arg(fault.amount);
    case Mode::Huge:
        return QStringLiteral("huge:%1").arg(fault.amount);
    default:
        break;
    }
    for (const NamedFault &named : namedFaults) {
        if (named.mode == fault.mode)
            return QString::fromLatin1(named.text);
    }
    // Every current mode is found above; this empty text is for a mode found in neither place.
    return {};
}

} // namespace vexel::sim

namespace vexel::sim {

namespace {

// High bytes only: never the frame prefix, never a digit or a letter a careless
// reader could take for a value, never a zero byte a text reader would drop.
QByteArray garbageFor(const QByteArray &reply, std::mt19937 &random)
{
    std::uniform_int_distribution<int> extra(1, 8);
    std::uniform_int_distribution<int> byte(0x80, 0xfe);
    // Example: a 4-byte reply becomes 5 to 12 random bytes, each from 0x80 to 0xfe.
    QByteArray bytes(reply.size() + extra(random), '\0');
    for (char &b : bytes)
        b = char(byte(random));
    return bytes;
}

} // namespace

QByteArray distortReply(const QByteArray &reply, const SimFault &fault, std::mt19937 &random)
{
    // An empty reply stays empty under every fault, so no fault makes a silent exchange answer.
    if (reply.isEmpty())
        return reply;
    switch (fault.mode) {
    case SimFault::Mode::NoReply:
        return {};
    case SimFault::Mode::Short:
        // Example: a 7-byte reply keeps its first 3 bytes; a 1-byte reply becomes empty.
        return reply.left(reply.size() / 2);
    case SimFault::Mode::Garbage:
        return garbageFor(reply, random);
    case SimFault::Mode::Junk:
        return junkBeforeReply() + reply;
    case SimFault::Mode::Huge:
        // The filler length is the fault's amount; huge:0 leaves the reply unchanged.
        return reply + QByteArray(qsizetype(fault.amount), 'x');
    case SimFault::Mode::None:
    case SimFault::Mode::Delay:
    case SimFault::Mode::DisconnectAfter:
    case SimFault::Mode::RefuseStart:
    case SimFault::Mode::LoseAck:
    case SimFault::Mode::BadChecksum:
    case SimFault::Mode::Fragments:
    case SimFault::Mode::Busy:
    case SimFault::Mode::RefuseFiles:
    case SimFault::Mode::LostAck:
        break;
    }
    return reply;
}

QByteArray junkBeforeReply()
{
    return QByteArray("\r\n\0\xff\xfe~", 6);
}

} // namespace vexel::sim
