#include "SimFault.h"

namespace vexel::sim {

namespace {

std::optional<qint64> amountAfter(const QString &text, QLatin1String head)
{
    if (!text.startsWith(head))
        return std::nullopt;
    bool ok = false;
    const qint64 amount = QStringView(text).mid(head.size()).toLongLong(&ok);
    if (!ok || amount < 0)
        return std::nullopt;
    return amount;
}

} // namespace

std::optional<SimFault> parseFault(const QString &text)
{
    using Mode = SimFault::Mode;
    if (text == QLatin1String("none"))
        return SimFault::none();
    if (text == QLatin1String("no-reply"))
        return SimFault::of(Mode::NoReply);
    if (text == QLatin1String("short"))
        return SimFault::of(Mode::Short);
    if (text == QLatin1String("garbage"))
        return SimFault::of(Mode::Garbage);
    if (const auto ms = amountAfter(text, QLatin1String("delay:")))
        return SimFault::delay(*ms);
    if (const auto bytes = amountAfter(text, QLatin1String("disconnect-after:")))
        return SimFault::disconnectAfter(*bytes);
    if (text == QLatin1String("refuse-start"))
        return SimFault::of(Mode::RefuseStart);
    if (const auto packet = amountAfter(text, QLatin1String("lose-ack:")))
        return SimFault{Mode::LoseAck, *packet};
    if (const auto packet = amountAfter(text, QLatin1String("bad-checksum:")))
        return SimFault{Mode::BadChecksum, *packet};
    return std::nullopt;
}

QString faultText(const SimFault &fault)
{
    using Mode = SimFault::Mode;
    switch (fault.mode) {
    case Mode::None:
        return QStringLiteral("none");
    case Mode::NoReply:
        return QStringLiteral("no-reply");
    case Mode::Delay:
        return QStringLiteral("delay:%1").arg(fault.amount);
    case Mode::Short:
        return QStringLiteral("short");
    case Mode::Garbage:
        return QStringLiteral("garbage");
    case Mode::DisconnectAfter:
        return QStringLiteral("disconnect-after:%1").arg(fault.amount);
    case Mode::RefuseStart:
        return QStringLiteral("refuse-start");
    case Mode::LoseAck:
        return QStringLiteral("lose-ack:%1").arg(fault.amount);
    case Mode::BadChecksum:
        return QStringLiteral("bad-checksum:%1").arg(fault.amount);
    }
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
    QByteArray bytes(reply.size() + extra(random), '\0');
    for (char &b : bytes)
        b = char(byte(random));
    return bytes;
}

} // namespace

QByteArray distortReply(const QByteArray &reply, const SimFault &fault, std::mt19937 &random)
{
    if (reply.isEmpty())
        return reply;
    switch (fault.mode) {
    case SimFault::Mode::NoReply:
        return {};
    case SimFault::Mode::Short:
        return reply.left(reply.size() / 2);
    case SimFault::Mode::Garbage:
        return garbageFor(reply, random);
    case SimFault::Mode::None:
    case SimFault::Mode::Delay:
    case SimFault::Mode::DisconnectAfter:
    case SimFault::Mode::RefuseStart: // carried out by the transfer that knows its packets
    case SimFault::Mode::LoseAck:
    case SimFault::Mode::BadChecksum:
        break;
    }
    return reply;
}

} // namespace vexel::sim
