// Text-frame operations: getval, setval and do.
#include "protocol/CommandLayer.h"
#include "protocol/TextReplyCheck.h"

#include <QElapsedTimer>

namespace {
// The largest single read: every capacity is capped to it, and each stack buffer is this size
// (plus one byte) so no read can overrun it.
constexpr int ReplyBufferSize = 256;
// The room a plain value read asks for; a reply that fills all 128 bytes is treated as possibly
// having more behind it.
constexpr int TextChunk = 128;
constexpr int RetryPauseMs = 2000;
} // namespace

QByteArray CommandLayer::readReply(int capacity, int &count, bool &readOk, bool continuation)
{
    char buffer[ReplyBufferSize + 1] = {};
    const int capped = qMin(capacity, ReplyBufferSize);
    int result = TransportOk;
    if (continuation && Timing() == ReplyTiming::Quick) {
        // Quick timing: the rest of a reply that has begun is waited for one quiet gap.
        count = 0;
        result = LastTransportResult = ReadDataWithin(Handle, buffer, capped, &count, QuietGapMs(Handle));
    } else {
        result = ReadEOF(buffer, capped, count);
    }
    readOk = result == TransportOk;
    if (!readOk || count <= 0)
        return QByteArray();
    return QByteArray(buffer, count);
}

// Counts, without keeping, what the line still sends after a full read: 256-byte reads, each
// waiting one quiet gap, until a read fails or brings nothing. The loop stops once the total
// passes TextReplyLimitBytes. If the line keeps talking past IdleLimitMs, it returns
// TextReplyLimitBytes + 1, so JudgeTextReply reports OverLong.
qsizetype CommandLayer::readRunOn()
{
    char buffer[ReplyBufferSize];
    qsizetype total = 0;
    QElapsedTimer clock;
    clock.start();
    while (total <= TextReplyLimitBytes) {
        if (clock.elapsed() >= IdleLimitMs)
            return TextReplyLimitBytes + 1; // still talking: no value is that long
        int count = 0;
        if (ReadDataWithin(Handle, buffer, ReplyBufferSize, &count, QuietGapMs(Handle)) != TransportOk ||
            count <= 0)
            break;
        total += count;
    }
    return total;
}

// Capacity is capped as in readReply: with capacity 1000, 256 bytes already count as filled; with
// capacity 128, 128 bytes do.
bool CommandLayer::filledRoom(const QByteArray &bytes, int capacity)
{
    return bytes.size() >= qMin(capacity, ReplyBufferSize);
}

// The reply is judged on its kept bytes plus `runOn`, the bytes that came but were not kept. On
// any fault the caller gets an empty string, a count of 0 and ReplyRefused in LastTransportResult.
QString CommandLayer::admitReply(const QByteArray &bytes, bool filled, int &count, qsizetype runOn)
{
    // A read that filled its room may have left the rest of a longer reply on the line.
    if (filled)
        runOn += readRunOn();
    LastReplyFault = JudgeTextReply(bytes, bytes.size() + runOn);
    if (LastReplyFault == TextReplyFault::None)
        return ReplyText(bytes.constData(), int(bytes.size()));
    // Whatever else the line carries must not become the next exchange's reply.
    DrainInput();
    LastTransportResult = ReplyRefused;
    count = 0;
    return QString();
}

// If the first write fails and the port can be reopened, the frame is written once more. The read
// follows either way; an empty string with count 0 means nothing usable came back.
QString CommandLayer::GetValue(const QByteArray &key, int &count)
{
    count = 0;
    if (!admitFrame({key}))
        return QString();
    const QByteArray frame = GetValueFrame(key);
    if (Write(frame) != TransportOk && EnsurePortOpen())
        Write(frame);
    ReadPause();
    bool readOk = false;
    const QByteArray reply = readReply(TextChunk, count, readOk);
    return readOk ? admitReply(reply, filledRoom(reply, TextChunk), count) : QString();
}

// Two 128-byte reads, the second as a continuation. `count` sums both: 128 then 40 gives 168.
// Since the last read was 40 bytes, no run-on is read.
QString CommandLayer::GetValueTwoChunks(const QByteArray &key, int &count)
{
    count = 0;
    if (!admitFrame({key}))
        return QString();
    const QByteArray frame = GetValueFrame(key);
    if (Write(frame) != TransportOk && EnsurePortOpen())
        Write(frame);
    ReadPause();
    count = 0;
    QByteArray reply;
    int last = 0;
    for (int chunk = 0; chunk < 2; ++chunk) {
        bool readOk = false;
        last = 0;
        reply += readReply(TextChunk, last, readOk, chunk > 0);
        count += qMax(last, 0);
    }
    if (reply.isEmpty())
        return QString();
    // Only a full second chunk can have more behind it.
    return admitReply(reply, last >= TextChunk, count);
}

// Alongside the text, `bytes` gets the raw reply without its last byte and without zero bytes. For
// example, "ab\0c\n" (count 5) gives "abc". A refused reply leaves `bytes` empty, because
// admitReply sets `count` to 0.
QString CommandLayer::GetValueBytes(const QByteArray &key, int &count, QByteArray &bytes)
{
    count = 0;
    bytes.clear();
    if (!admitFrame({key}))
        return QString();
    const QByteArray frame = GetValueFrame(key);
    if (Write(frame) != TransportOk && EnsurePortOpen())
        Write(frame);
    ReadPause();
    char buffer[ReplyBufferSize + 1] = {};
    const int result = ReadEOF(buffer, TextChunk, count);
    bytes.clear();
    if (result != TransportOk || count <= 0)
        return QString();
    const QString reply = admitReply(QByteArray(buffer, count), count >= TextChunk, count);
    if (count <= 0)
        return reply;
    // All but the last byte (the printer's terminator), zero bytes skipped.
    for (int i = 0; i < count - 1; ++i) {
        if (buffer[i] != 0)
            bytes.append(buffer[i]);
    }
    return reply;
}

// A single attempt: no reopen and retry on a failed write, and the caller's capacity is capped at
// 256.
QString CommandLayer::GetValueOnce(const QByteArray &key, int capacity)
{
    if (!admitFrame({key}))
        return QString();
    Write(GetValueFrame(key));
    ReadPause();
    int count = 0;
    bool readOk = false;
    const QByteArray reply = readReply(capacity, count, readOk);
    return readOk ? admitReply(reply, filledRoom(reply, capacity), count) : QString();
}

// Reads again and again until a read fails. Reads after the first are continuations, and each
// successful read adds at least 1 to `total`, even when it brings no bytes.
QString CommandLayer::GetValueUntilIdle(const QByteArray &key, int capacity)
{
    if (!admitFrame({key}))
        return QString();
    Write(GetValueFrame(key));
    ReadPause();
    QByteArray reply;
    qsizetype total = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Checked before every read, so a line that never goes quiet ends the loop within
        // IdleLimitMs.
        if (total > TextReplyLimitBytes || clock.elapsed() >= IdleLimitMs) {
            total = TextReplyLimitBytes + 1; // the line never went quiet: no value is that long
            break;
        }
        int count = 0;
        bool readOk = false;
        reply += readReply(capacity, count, readOk, total > 0);
        if (!readOk)
            break;
        total += qMax(count, 1);
    }
    if (reply.isEmpty() && total == 0)
        return QString();
    int count = int(qMin<qsizetype>(total, INT_MAX));
    // The reads went on until the line was quiet: nothing is left behind a full one.
    return admitReply(reply, false, count, total - reply.size());
}

// Without `secondForm`, the first read always gets 256 bytes of room, since qMax(capacity, 256) is
// then capped back to 256.
QString CommandLayer::GetValueWithRetry(const QByteArray &key, int capacity, bool secondForm)
{
    if (!admitFrame({key}))
        return QString();
    Write(GetValueFrame(key));
    ReadPause();
    int count = 0;
    bool readOk = false;
    const int first = secondForm ? 255 : qMax(capacity, ReplyBufferSize);
    QByteArray reply = readReply(first, count, readOk);
    if (readOk && count > 0)
        return admitReply(reply, filledRoom(reply, first), count);
    // A slow printer gets one more chance after a long pause.
    replyPause(RetryPauseMs);
    reply = readReply(255, count, readOk);
    return readOk ? admitReply(reply, filledRoom(reply, 255), count) : QString();
}

// Returns -1 for a refused frame or a failed read, 0 when the port cannot be opened, otherwise the
// byte count. The port is closed after the read, and `capacity` is not capped here.
int CommandLayer::GetValueArg(const QByteArray &key, const QByteArray &argument, QByteArray &buffer,
                              int capacity)
{
    buffer.clear();
    if (!admitFrame({key}, {argument}))
        return -1;
    if (!EnsurePortOpen())
        return 0;
    Write(GetValueArgFrame(key, argument));
    ReadPause();
    buffer.resize(capacity);
    int count = 0;
    const int result = ReadEOF(buffer.data(), capacity, count);
    buffer.resize(qMax(count, 0));
    ClosePortQuiet();
    if (result != TransportOk)
        return -1;
    return qMax(count, 0);
}

// Uses Read rather than ReadEOF and leaves the port open; GetValueRaw5 is the form that closes it.
int CommandLayer::GetValueRaw(const QByteArray &key, QByteArray &buffer, int n)
{
    buffer.clear();
    if (!admitFrame({key}))
        return -1;
    if (!EnsurePortOpen())
        return 0;
    Write(GetValueFrame(key));
    ReadPause();
    buffer.resize(n);
    int count = 0;
    const int result = Read(buffer.data(), n, count);
    buffer.resize(qMax(count, 0));
    return result == TransportOk ? count : -1;
}

int CommandLayer::GetValueRaw5(const QByteArray &key, QByteArray &buffer)
{
    const int result = GetValueRaw(key, buffer, 5);
    ClosePortQuiet();
    return result;
}

// The value is lowered before sending; SetValueExact sends it unchanged. Neither reads a reply: 0
// means only that the write succeeded.
int CommandLayer::SetValue(const QByteArray &key, const QString &value)
{
    return SetValueExact(key, value.toLower());
}

int CommandLayer::SetValueExact(const QByteArray &key, const QString &value)
{
    const QByteArray bytes = ToFrameBytes(value);
    if (!admitFrame({key}, {bytes}))
        return -1;
    return Write(SetValueFrame(key, bytes)) == TransportOk ? 0 : -1;
}

// Does not open the port first; up to `n` bytes of reply are returned, or -1 on any failure.
int CommandLayer::SetValueAndRead(const QByteArray &key, const QString &value, QByteArray &buffer, int n)
{
    buffer.clear();
    const QByteArray bytes = ToFrameBytes(value.toLower());
    if (!admitFrame({key}, {bytes}))
        return -1;
    if (Write(SetValueFrame(key, bytes)) != TransportOk)
        return -1;
    ReadPause();
    buffer.resize(n);
    int count = 0;
    const int result = Read(buffer.data(), n, count);
    buffer.resize(qMax(count, 0));
    return result == TransportOk ? count : -1;
}

// Opens the port, writes the action and closes the port again. The KeepOpen and argument forms
// below leave the port open.
int CommandLayer::DoAction(const QByteArray &action)
{
    if (!admitFrame({action}))
        return -1;
    if (!EnsurePortOpen())
        return -1;
    const int result = Write(DoActionFrame(action));
    ClosePortQuiet();
    return result == TransportOk ? 0 : -1;
}

int CommandLayer::DoActionKeepOpen(const QByteArray &action)
{
    if (!admitFrame({action}))
        return -1;
    if (!EnsurePortOpen())
        return -1;
    return Write(DoActionFrame(action)) == TransportOk ? 0 : -1;
}

int CommandLayer::DoActionWithArg(const QByteArray &action, const QByteArray &argument)
{
    if (!admitFrame({action}, {argument}))
        return -1;
    if (!EnsurePortOpen())
        return -1;
    return Write(DoActionArgFrame(action, argument)) == TransportOk ? 0 : -1;
}

// `a` and `b` go to admitFrame as names and `c` as the argument.
int CommandLayer::DoActionWithArgs(const QByteArray &a, const QByteArray &b, const QByteArray &c)
{
    if (!admitFrame({a, b}, {c}))
        return -1;
    if (!EnsurePortOpen())
        return -1;
    return Write(DoActionArgsFrame(a, b, c)) == TransportOk ? 0 : -1;
}
