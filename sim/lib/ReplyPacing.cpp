/*
 * Sends each reply of the virtual printer to a link in one of four ways: all at once, halved with
 * a pause, in timed fixed-size pieces, or through a per-link Trickle that sends one byte per timer
 * tick and loops its latest talk. The Trickle is a child of the channel's context object, and
 * startPacing creates one only when the direct-child lookup finds none, so a link has at most one.
 */
#include "ReplyPacing.h"

#include <QObject>
#include <QTimer>

namespace vexel::sim
{

namespace
{

// The endless talker of one link: lives as a child of the link, so it stops with it.
class Trickle : public QObject
{
public:
    Trickle(SimChannel &channel, int intervalMs, const QByteArray &talk)
        : QObject(channel.context()), m_channel(channel), m_talk(talk)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { sendNext(); });
        m_timer.start();
    }
    // Restarts from the first byte, so a new reply never continues from the middle of the old one.
    void talk(const QByteArray &bytes)
    {
        m_talk = bytes;
        m_next = 0;
    }

private:
    void sendNext()
    {
        if (m_talk.isEmpty())
            return;
        m_channel.send(m_talk.mid(m_next, 1));
        // Wraps round: for talk "AB" the ticks send A, B, A, B and so on.
        m_next = (m_next + 1) % m_talk.size();
    }

    SimChannel &m_channel;
    QTimer m_timer;
    QByteArray m_talk;
    qsizetype m_next = 0;
};

Trickle *trickleOf(SimChannel &channel)
{
    return channel.context()->findChild<Trickle *>(QString(), Qt::FindDirectChildrenOnly);
}

// The first piece at once, each further one FragmentGapMs after the one before.
void sendInFragments(SimChannel &channel, const QByteArray &reply, qsizetype pieceBytes)
{
    // Example with pieceBytes 3 and a 7-byte reply: 3 bytes now, 3 after FragmentGapMs, the last
    // byte after twice that.
    channel.send(reply.left(pieceBytes));
    if (reply.size() <= pieceBytes)
        return;
    const QByteArray rest = reply.mid(pieceBytes);
    QTimer::singleShot(FragmentGapMs, channel.context(),
                       [&channel, rest, pieceBytes] { sendInFragments(channel, rest, pieceBytes); });
}

} // namespace

void startPacing(SimChannel &channel, const ReplyPacing &pacing, const QByteArray &firstTalk)
{
    if (pacing.trickleMs > 0 && !trickleOf(channel))
        new Trickle(channel, pacing.trickleMs, firstTalk);
}

void sendPaced(SimChannel &channel, const ReplyPacing &pacing, const QByteArray &reply)
{
    // Trickle comes before fragments and split; a reply only replaces what is looped.
    if (pacing.trickleMs > 0) {
        startPacing(channel, pacing, reply);
        trickleOf(channel)->talk(reply);
        return;
    }
    if (pacing.fragmentBytes > 0) {
        sendInFragments(channel, reply, pacing.fragmentBytes);
        return;
    }
    if (pacing.splitPauseMs > 0 && reply.size() > 1) {
        // Example: a 5-byte reply sends 2 bytes now and 3 after splitPauseMs; a 1-byte reply goes
        // whole below.
        const qsizetype half = reply.size() / 2;
        channel.send(reply.left(half));
        const QByteArray rest = reply.mid(half);
        QTimer::singleShot(pacing.splitPauseMs, channel.context(), [&channel, rest] { channel.send(rest); });
        return;
    }
    channel.send(reply);
}

} // namespace vexel::sim
