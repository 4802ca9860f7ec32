/*
 * Runs each chunk of bytes a channel receives through the shared virtual printer under the shared
 * mutex. Outside the lock it records the frames found, traces them and the reply, and sends the
 * reply with the configured pacing, either at once or after the output's delay. endLink acts on a
 * restart or disconnect request only after the reply has been sent, so the reply is never cut off.
 * attach starts a trickling printer's talk with its firmware version; countLink and announce read
 * or change other shared state under the same mutex.
 */
#include "SimExchange.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSim, "vexel.sim")

namespace vexel::sim {

namespace {

// Printable bytes as text, everything else as \xNN, so a trace line stays one line.
QString readable(const QByteArray &bytes)
{
    QString text;
    // Example: the bytes "OK" followed by a carriage return become OK\x0d.
    for (const char c : bytes) {
        const auto u = uchar(c);
        if (u >= 0x20 && u < 0x7f)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return text;
}

QString describe(const SimFrame &frame)
{
    if (frame.kind == SimFrame::Kind::Text)
        return readable(frame.raw.mid(framePrefix().size(), frame.raw.size() - framePrefix().size() - 2));
    if (frame.kind == SimFrame::Kind::FilePacket)
        return QStringLiteral("file packet of %1 bytes").arg(frame.raw.size());
    if (frame.kind == SimFrame::Kind::OtaPacket)
        return QStringLiteral("ota packet of %1 bytes").arg(frame.raw.size());
    if (frame.kind == SimFrame::Kind::LegacyPacket)
        return QStringLiteral("download packet of %1 bytes").arg(frame.raw.size());
    if (frame.kind == SimFrame::Kind::FontLibPacket)
        return QStringLiteral("font-library packet of %1 bytes").arg(frame.raw.size());
    if (frame.kind == SimFrame::Kind::Label)
        return QStringLiteral("label of %1 bytes").arg(frame.raw.size());
    if (frame.kind == SimFrame::Kind::GetKey)
        return QStringLiteral("getkey zone %1 key %2 length %3").arg(frame.zone).arg(frame.key).arg(frame.length);
    return QStringLiteral("setkey zone %1 key %2 length %3 value %4")
        .arg(frame.zone)
        .arg(frame.key)
        .arg(frame.length)
        .arg(QString::fromLatin1(frame.value.toHex()));
}

} // namespace

void SimExchange::serve(SimChannel &channel, const QByteArray &bytes)
{
    SimOutput out;
    bool fragmented = false;
    {
        QMutexLocker lock(&m_shared.mutex);
        out = m_shared.printer.feed(bytes, channel.link);
        // The fault is read under the same lock as the feed, so it matches the state that produced
        // this output.
        fragmented = m_shared.printer.fault().mode == SimFault::Mode::Fragments;
    }
    for (const SimFrame &frame : std::as_const(out.frames))
        m_recorder.record(frame.raw);
    traceOutput(channel, out);
    // A copy, so the Fragments fault changes the pacing of this reply only; it has no effect while
    // trickle is on, because sendPaced checks trickle first.
    ReplyPacing pacing = m_pacing;
    if (fragmented)
        pacing.fragmentBytes = FragmentBytes;
    if (!out.reply.isEmpty() && out.delayMs > 0) {
        // A slow printer still answers before it restarts: the restart waits for the reply.
        const QByteArray reply = out.reply;
        // The whole output is copied into the timer, so endLink still sees its restart and
        // disconnect flags; the timer is discarded with the channel's context.
        QTimer::singleShot(out.delayMs, channel.context(), [this, &channel, reply, pacing, out] {
            sendPaced(channel, pacing, reply);
            endLink(channel, out);
        });
        return;
    }
    // With no reply there is nothing to wait for, so a delay is skipped and the link ends at once
    // if asked.
    if (!out.reply.isEmpty())
        sendPaced(channel, pacing, out.reply);
    endLink(channel, out);
}

void SimExchange::endLink(SimChannel &channel, const SimOutput &out)
{
    if (out.restart) {
        trace(QStringLiteral("%1: printer restarts").arg(channel.name()));
        channel.restart();
    } else if (out.disconnect) {
        trace(QStringLiteral("%1: dropping the link").arg(channel.name()));
        channel.drop();
    }
}

void SimExchange::countLink(int change)
{
    QMutexLocker lock(&m_shared.mutex);
    m_shared.openLinks += change;
}

void SimExchange::attach(SimChannel &channel)
{
    if (m_pacing.trickleMs <= 0)
        return;
    QByteArray version;
    {
        QMutexLocker lock(&m_shared.mutex);
        // Without a stored version the trickle loops "?" instead.
        version = m_shared.printer.state().value("printer_version").value_or(QByteArray("?"));
    }
    startPacing(channel, m_pacing, version);
}

void SimExchange::announce(const QString &line)
{
    // The listener is copied under the lock and called after the lock is released, so the listener
    // can take the mutex itself.
    std::function<void(const QString &)> listener;
    {
        QMutexLocker lock(&m_shared.mutex);
        listener = m_shared.endpointListener;
    }
    if (listener)
        listener(line);
}

void SimExchange::trace(const QString &line) const
{
    if (m_trace)
        qCInfo(lcSim).noquote() << line;
}

void SimExchange::traceOutput(const SimChannel &channel, const SimOutput &out) const
{
    if (!m_trace)
        return;
    for (const SimFrame &frame : out.frames)
        trace(QStringLiteral("%1 <- %2").arg(channel.name(), describe(frame)));
    if (!out.reply.isEmpty())
        trace(QStringLiteral("%1 -> %2").arg(channel.name(), readable(out.reply)));
}

} // namespace vexel::sim
