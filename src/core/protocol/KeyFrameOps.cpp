// Key-number frame operations: getkey, setkey and the key layer's actions.
#include "protocol/CommandLayer.h"

namespace {
// The pause before a key-number reply is read. Under quick timing, replyPause adds it to the wait
// for the first byte instead of sleeping.
constexpr int KeyReplyPauseMs = 60;
// Room for any single read: requests are capped at 255 bytes, and text reads take one 128-byte
// chunk.
constexpr int ReplyBufferSize = 256;
constexpr int TextChunk = 128;
// Cap on a value's length, because KeyFrameHead carries the length as a single byte.
constexpr int MaxKeyTextLength = 255;

// Writes the low `size` bytes of `value`, least significant first: 0x1234 with size 2 gives 34 12.
QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}
} // namespace

int CommandLayer::writeKeyFrame(quint16 key, const QByteArray &value)
{
    // A set frame is the head (ParamZone, key and value length) followed by the value itself.
    // Every caller keeps the value within 255 bytes so that the one-byte length fits.
    const QByteArray frame = KeyFrameHead(true, ParamZone, key, quint8(value.size())) + value;
    return Write(frame) == TransportOk ? 0 : -1;
}

// Sends the getkey frame for `key`, waits for the printer and reads `wanted` bytes
// with ReadData (or one text chunk with ReadDataEOF for texts). The read result
// alone decides success, so it overwrites the write's result.
int CommandLayer::readKeyReply(int kind, bool openClose, quint16 key, int wanted, QByteArray &reply,
                               int &count)
{
    count = 0;
    reply.clear();
    // With openClose, each frame opens the port itself and closes and destroys the handle
    // afterwards. Without it, the port must already be open.
    if (openClose && !OpenForKeyFrame())
        return -1;
    Write(KeyFrameHead(false, ParamZone, key, quint8(wanted)));
    replyPause(KeyReplyPauseMs);
    QByteArray buffer(ReplyBufferSize, '\0');
    const int result = kind == KindText ? ReadEOF(buffer.data(), TextChunk, count)
                                        : Read(buffer.data(), wanted, count);
    // qMax keeps a negative count from being used as a length.
    reply = buffer.left(qMax(count, 0));
    if (openClose)
        CloseAndDestroy();
    LastTransportResult = result;
    return result;
}

int CommandLayer::GetKeyByte(int kind, bool &ok, bool openClose, quint16 key, quint8 &value)
{
    ok = false;
    if (kind != KindByte)
        return -1;
    QByteArray reply;
    int count = 0;
    const int result = readKeyReply(kind, openClose, key, 1, reply, count);
    if (result != TransportOk)
        return -1;
    // A successful read with no byte still returns 0 with ok false, so callers check ok and not
    // only the result.
    if (count >= 1) {
        value = quint8(reply.at(0));
        ok = true;
    }
    return count;
}

int CommandLayer::GetKeyWord(int kind, bool &ok, bool openClose, quint16 key, int &value)
{
    ok = false;
    if (kind != KindWord)
        return -1;
    QByteArray reply;
    int count = 0;
    const int result = readKeyReply(kind, openClose, key, 2, reply, count);
    if (result != TransportOk)
        return -1;
    if (count >= 2) {
        // Low byte first: 2C 01 gives 44 + 256 * 1 = 300.
        value = quint8(reply.at(0)) + 256 * quint8(reply.at(1));
        ok = true;
    }
    return count;
}

int CommandLayer::GetKeyWordProbe(int kind, bool &ok, bool openClose, quint16 key, int &value)
{
    ok = false;
    if (kind != KindWord)
        return -1;
    // Opens the port before reading even when openClose is false. OpenForKeyFrame also accepts a
    // port that is already open.
    if (!OpenForKeyFrame())
        return -1;
    return GetKeyWord(kind, ok, openClose, key, value);
}

int CommandLayer::GetKeyDword(int kind, bool &ok, bool openClose, quint16 key, quint32 &value,
                              QByteArray *raw)
{
    ok = false;
    if (kind != KindDword)
        return -1;
    QByteArray reply;
    int count = 0;
    const int result = readKeyReply(kind, openClose, key, 4, reply, count);
    if (result != TransportOk)
        return -1;
    if (raw)
        *raw = reply;
    // Two to four bytes are enough, and missing high bytes stay 0. Example: 00 C2 01 00 gives
    // 0x0001C200, which is 115200.
    if (count >= 2) {
        value = 0;
        for (int i = 0; i < reply.size() && i < 4; ++i)
            value |= quint32(quint8(reply.at(i))) << (8 * i);
        ok = true;
    }
    return count;
}

int CommandLayer::GetKeyText(int kind, bool &ok, bool openClose, quint16 key, int length, QString &text)
{
    ok = false;
    if (kind != KindText)
        return -1;
    QByteArray reply;
    int count = 0;
    // The clamped length goes into the frame head. The text read itself takes at most one 128-byte
    // chunk.
    const int result =
        readKeyReply(kind, openClose, key, qBound(0, length, MaxKeyTextLength), reply, count);
    // The text is accepted when the read succeeded or when exactly `length` bytes came, and it is
    // appended to `text` rather than replacing it. So ok can be true while -1 is returned, for a
    // read that reported failure but delivered `length` bytes.
    if (result == TransportOk || count == length) {
        text += ReplyText(reply.constData(), int(reply.size()));
        ok = true;
    } else {
        text.clear();
    }
    return result == TransportOk ? count : -1;
}

int CommandLayer::GetKeyBlock(int kind, bool &ok, bool openClose, quint16 key, int length, QByteArray &block)
{
    ok = false;
    if (kind != KindBlock)
        return -1;
    int count = 0;
    const int result = readKeyReply(kind, openClose, key, qBound(0, length, MaxKeyTextLength), block, count);
    if (result != TransportOk)
        return -1;
    // `block` keeps whatever arrived; ok is true only when that is exactly the requested length.
    ok = count == length;
    return count;
}

int CommandLayer::SetKeyByte(int kind, bool &ok, quint16 key, quint8 value)
{
    ok = false;
    if (kind != KindByte)
        return -1;
    const int result = writeKeyFrame(key, QByteArray(1, char(value)));
    ok = result == 0;
    return result;
}

int CommandLayer::SetKeyWord(int kind, bool &ok, quint16 key, quint16 value)
{
    return SetKeyWord(kind, ok, key, littleEndian(value, 2));
}

int CommandLayer::SetKeyWord(int kind, bool &ok, quint16 key, const QByteArray &bytes)
{
    ok = false;
    if (kind != KindWord)
        return -1;
    // Cut or padded to exactly two bytes: a one-byte array 05 goes out as 05 00.
    const int result = writeKeyFrame(key, bytes.left(2).leftJustified(2, '\0'));
    ok = result == 0;
    return result;
}

int CommandLayer::SetKeyDword(int kind, bool &ok, quint16 key, quint32 value)
{
    return SetKeyDword(kind, ok, key, littleEndian(value, 4));
}

int CommandLayer::SetKeyDword(int kind, bool &ok, quint16 key, const QByteArray &bytes)
{
    ok = false;
    if (kind != KindDword)
        return -1;
    // Same for four bytes: 01 02 goes out as 01 02 00 00.
    const int result = writeKeyFrame(key, bytes.left(4).leftJustified(4, '\0'));
    ok = result == 0;
    return result;
}

int CommandLayer::SetKeyText(int kind, bool &ok, quint16 key, const QString &text, int length, bool lowerCase)
{
    ok = false;
    if (kind != KindText)
        return -1;
    const int size = qBound(0, length, MaxKeyTextLength);
    const QByteArray bytes = ToFrameBytes(lowerCase ? text.toLower() : text);
    // Texts travel at their full fixed length: "abc" with length 32 goes out as 3 bytes followed
    // by 29 zero bytes, and longer texts are cut.
    const int result = writeKeyFrame(key, bytes.left(size).leftJustified(size, '\0'));
    ok = result == 0;
    return result;
}

int CommandLayer::SetKeyBlock(int kind, bool &ok, quint16 key, const QByteArray &block)
{
    ok = false;
    if (kind != KindBlock)
        return -1;
    // Blocks are only cut at 255 bytes, never padded.
    const int result = writeKeyFrame(key, block.left(MaxKeyTextLength));
    ok = result == 0;
    return result;
}

int CommandLayer::KeyDoAction(int kind, bool &ok, bool openClose, const QByteArray &action)
{
    ok = false;
    // The action is checked as a name, so admitFrame refuses it for any control byte and sets
    // OperandRefused before the port is touched.
    if (kind != KindWord || !admitFrame({action}))
        return -1;
    if (openClose && !OpenForKeyFrame())
        return -1;
    const int result = Write(DoActionFrame(action));
    if (openClose)
        CloseAndDestroy();
    // ok follows the write alone; no reply is read.
    ok = result == TransportOk;
    return ok ? 0 : -1;
}
