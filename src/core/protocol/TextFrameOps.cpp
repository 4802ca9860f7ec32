// Text-frame operations: getval, setval and do.
#include "protocol/CommandLayer.h"

namespace {
constexpr int ReplyBufferSize = 256;
constexpr int TextChunk = 128;
// A reply that never goes quiet is cut here instead of being read forever.
constexpr int UntilIdleLimitBytes = 1 << 16;
} // namespace

QString CommandLayer::readReply(int capacity, int &count, bool &readOk)
{
    char buffer[ReplyBufferSize + 1] = {};
    const int result = ReadEOF(buffer, qMin(capacity, ReplyBufferSize), count);
    readOk = result == TransportOk;
    if (!readOk || count <= 0)
        return QString();
    return ReplyText(buffer, count);
}

QString CommandLayer::GetValue(const QByteArray &key, int &count)
{
    const QByteArray frame = GetValueFrame(key);
    if (Write(frame) != TransportOk && EnsurePortOpen())
        Write(frame);
    ReadPause();
    bool readOk = false;
    const QString reply = readReply(TextChunk, count, readOk);
    return readOk ? reply : QString();
}

QString CommandLayer::GetValueTwoChunks(const QByteArray &key, int &count)
{
    const QByteArray frame = GetValueFrame(key);
    if (Write(frame) != TransportOk && EnsurePortOpen())
        Write(frame);
    ReadPause();
    count = 0;
    QString reply;
    for (int chunk = 0; chunk < 2; ++chunk) {
        int got = 0;
        bool readOk = false;
        reply += readReply(TextChunk, got, readOk);
        count += qMax(got, 0);
    }
    return reply;
}

QString CommandLayer::GetValueBytes(const QByteArray &key, int &count, QByteArray &bytes)
{
    const QByteArray frame = GetValueFrame(key);
    if (Write(frame) != TransportOk && EnsurePortOpen())
        Write(frame);
    ReadPause();
    char buffer[ReplyBufferSize + 1] = {};
    const int result = ReadEOF(buffer, TextChunk, count);
    bytes.clear();
    if (result != TransportOk || count <= 0)
        return QString();
    // All but the last byte (the printer's terminator), zero bytes skipped.
    for (int i = 0; i < count - 1; ++i) {
        if (buffer[i] != 0)
            bytes.append(buffer[i]);
    }
    return ReplyText(buffer, count);
}

QString CommandLayer::GetValueOnce(const QByteArray &key, int capacity)
{
    Write(GetValueFrame(key));
    ReadPause();
    int count = 0;
    bool readOk = false;
    const QString reply = readReply(capacity, count, readOk);
    return readOk ? reply : QString();
}

QString CommandLayer::GetValueUntilIdle(const QByteArray &key, int capacity)
{
    Write(GetValueFrame(key));
    ReadPause();
    QString reply;
    int total = 0;
    while (total < UntilIdleLimitBytes) {
        int count = 0;
        bool readOk = false;
        reply += readReply(capacity, count, readOk);
        if (!readOk)
            break;
        total += qMax(count, 1);
    }
    return reply;
}

QString CommandLayer::GetValueWithRetry(const QByteArray &key, int capacity, bool secondForm)
{
    Write(GetValueFrame(key));
    ReadPause();
    int count = 0;
    bool readOk = false;
    QString reply = readReply(secondForm ? 255 : qMax(capacity, ReplyBufferSize), count, readOk);
    if (readOk && count > 0)
        return reply;
    // A slow printer gets one more chance after a long pause.
    Sleep(2000);
    reply = readReply(255, count, readOk);
    return readOk ? reply : QString();
}

int CommandLayer::GetValueArg(const QByteArray &key, const QByteArray &argument, QByteArray &buffer,
                              int capacity)
{
    buffer.clear();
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

int CommandLayer::GetValueRaw(const QByteArray &key, QByteArray &buffer, int n)
{
    buffer.clear();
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

int CommandLayer::SetValue(const QByteArray &key, const QString &value)
{
    return SetValueExact(key, value.toLower());
}

int CommandLayer::SetValueExact(const QByteArray &key, const QString &value)
{
    return Write(SetValueFrame(key, ToFrameBytes(value))) == TransportOk ? 0 : -1;
}

int CommandLayer::SetValueAndRead(const QByteArray &key, const QString &value, QByteArray &buffer, int n)
{
    buffer.clear();
    if (Write(SetValueFrame(key, ToFrameBytes(value.toLower()))) != TransportOk)
        return -1;
    ReadPause();
    buffer.resize(n);
    int count = 0;
    const int result = Read(buffer.data(), n, count);
    buffer.resize(qMax(count, 0));
    return result == TransportOk ? count : -1;
}

int CommandLayer::DoAction(const QByteArray &action)
{
    if (!EnsurePortOpen())
        return -1;
    const int result = Write(DoActionFrame(action));
    ClosePortQuiet();
    return result == TransportOk ? 0 : -1;
}

int CommandLayer::DoActionKeepOpen(const QByteArray &action)
{
    if (!EnsurePortOpen())
        return -1;
    return Write(DoActionFrame(action)) == TransportOk ? 0 : -1;
}

int CommandLayer::DoActionWithArg(const QByteArray &action, const QByteArray &argument)
{
    if (!EnsurePortOpen())
        return -1;
    return Write(DoActionArgFrame(action, argument)) == TransportOk ? 0 : -1;
}

int CommandLayer::DoActionWithArgs(const QByteArray &a, const QByteArray &b, const QByteArray &c)
{
    if (!EnsurePortOpen())
        return -1;
    return Write(DoActionArgsFrame(a, b, c)) == TransportOk ? 0 : -1;
}
