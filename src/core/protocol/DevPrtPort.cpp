// The device object's own port: open, close, raw reads and writes, the text frames
// it builds itself, and the CRC-32 it checks transfers with.
#include "protocol/TDevPrt.h"

#include "base/HexText.h"
#include "link/WireSecrets.h"
#include "protocol/CommandLayer.h"
#include "protocol/LineDrain.h"
#include "protocol/Vocabulary.h"

#include <QThread>

namespace {
// One byte larger than any read asks for (TextChunk), so the zeroed buffer always keeps a NUL
// after the reply.
constexpr int ReplyBufferSize = 256;
constexpr int TextChunk = 128;
constexpr quint32 Crc32Polynomial = 0xEDB88320u;
} // namespace

TDevPrt::TDevPrt(CommandLayer &keyLayer, DevPrtModelInfo model)
    : Sleep([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })
    , m_keys(keyLayer)
    , m_model(std::move(model))
{
    // Builds the 256-entry CRC-32 lookup table: each entry is its byte after eight shift steps,
    // XORed with the polynomial whenever the low bit is set. For example, n = 0 never sets a bit,
    // so entry 0 is 0.
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? (Crc32Polynomial ^ (c >> 1)) : (c >> 1);
        m_crcTable[n] = c;
    }
}

QString TDevPrt::text(const char *key) const
{
    // With no text lookup set, every message is empty.
    return Text ? Text(QString::fromLatin1(key)) : QString();
}

void TDevPrt::showError(const QString &message) const
{
    if (Messages)
        Messages->ShowErrorBox(text("_MSG_Title_Error"), message);
}

int TDevPrt::openResult()
{
    // With no handle, no port call is made and NoHandleCode is returned. Otherwise
    // CloseIfOpenedOtherwise runs before PortOpen, and PortOpen's transport code is the result.
    if (!Handle)
        return NoHandleCode;
    CloseIfOpenedOtherwise(Handle, PortSetting);
    return PortOpen(Handle, PortSetting);
}

bool TDevPrt::OpenDevice(QString &errorText)
{
    errorText.clear();
    // An already open device returns true with no port call, and LastResult keeps its earlier
    // value.
    if (DeviceIsOpen)
        return true;
    LastResult = openResult();
    if (LastResult == TransportOk) {
        DeviceIsOpen = true;
        return true;
    }
    errorText = text("_Err_OpenPort");
    return false;
}

bool TDevPrt::OpenDevice(bool showBox)
{
    QString errorText;
    const bool open = OpenDevice(errorText);
    if (!open && showBox)
        showError(errorText);
    return open;
}

void TDevPrt::CloseDevice(QString &errorText)
{
    errorText.clear();
    if (!DeviceIsOpen)
        return;
    LastResult = PortClose(Handle);
    // On a failed close DeviceIsOpen stays true, so a later close tries again.
    if (LastResult == TransportOk)
        DeviceIsOpen = false;
    else
        errorText = text("Lang_Word_ClosePortFail");
}

void TDevPrt::CloseDevice(bool showBox)
{
    QString errorText;
    CloseDevice(errorText);
    if (!errorText.isEmpty() && showBox)
        showError(errorText);
}

int TDevPrt::SendFrame(const QByteArray &bytes, bool log)
{
    // Any wait collected for an earlier reply is dropped, so it never lengthens the wait for this
    // frame's reply.
    m_pendingReplyWaitMs = 0;
    const int result = WriteData(Handle, bytes.constData(), int(bytes.size()));
    if (log && DebugLog) {
        DebugLog(QStringLiteral("  Action:下发请求指令 (TDevPrt请求指令):,Res:%1,Data:%2")
                     .arg(result)
                     .arg(FormatHex(MaskWrittenSecrets(bytes))));
    }
    return result;
}

int TDevPrt::Read(char *buffer, int capacity, int &count)
{
    count = 0;
    if (m_pendingReplyWaitMs > 0) {
        // In Quick timing the waits that Pause collected are added to the first-byte timeout; for
        // example, a 500 ms read timeout plus 200 ms pending gives 700 ms. The pending wait is
        // then spent.
        const int firstByteMs = ReadTimeoutMs(Handle) + m_pendingReplyWaitMs;
        m_pendingReplyWaitMs = 0;
        return ReadDataWithin(Handle, buffer, capacity, &count, firstByteMs);
    }
    return ReadData(Handle, buffer, capacity, &count);
}

int TDevPrt::ReadEOF(char *buffer, int capacity, int &count)
{
    // A pending wait is used through Read, so the longer first-byte timeout still applies to
    // end-of-data reads.
    if (m_pendingReplyWaitMs > 0)
        return Read(buffer, capacity, count);
    count = 0;
    return ReadDataEOF(Handle, buffer, 0, capacity, 0, 0, &count);
}

void TDevPrt::Pause(const QString &caller)
{
    const int ms = CommandLayer::ReadPauseMsFor(PortSetting, caller);
    // In Quick timing the pause is not slept here but added to the next read's first-byte timeout.
    if (m_keys.Timing() == ReplyTiming::Quick)
        m_pendingReplyWaitMs += ms;
    else
        Sleep(ms);
}

bool TDevPrt::Drain()
{
    m_pendingReplyWaitMs = 0;
    const bool quick = m_keys.Timing() == ReplyTiming::Quick;
    // The callback reads one byte and reports true while bytes keep arriving. Quick timing waits
    // only QuietGapMs per byte, while other timing uses the normal read timeout.
    const bool quiet = DrainLine(m_keys.IdleLimitMs, [this, quick] {
        char byte = 0;
        int count = 0;
        const int result =
            quick ? ReadDataWithin(Handle, &byte, 1, &count, QuietGapMs(Handle)) : Read(&byte, 1, count);
        return result == TransportOk && count > 0;
    });
    if (!quiet)
        LastResult = LineNeverQuiet;
    return quiet;
}

QString TDevPrt::QueryValue(const QByteArray &key, int &count)
{
    count = 0;
    // A key the command layer refuses sends nothing, and LastResult becomes OperandRefused.
    if (!CommandLayer::NameFault(key).isEmpty()) {
        LastResult = OperandRefused;
        return QString();
    }
    SendFrame(CommandLayer::GetValueFrame(key));
    Pause();
    char buffer[ReplyBufferSize + 1] = {};
    // Asks for only TextChunk bytes into the larger buffer. A transport failure returns empty text
    // with count 0.
    const int result = ReadEOF(buffer, TextChunk, count);
    if (result != TransportOk) {
        count = 0;
        return QString();
    }
    return CommandLayer::ReplyText(buffer, qMax(count, 0));
}

int TDevPrt::StoreValue(const QByteArray &key, const QString &value)
{
    const QByteArray bytes = CommandLayer::ToFrameBytes(value);
    // The same refusal as the command layer's: an operand that would end the frame
    // early sends nothing.
    if (!CommandLayer::NameFault(key).isEmpty() || !CommandLayer::OperandFault(bytes).isEmpty()) {
        LastResult = OperandRefused;
        return -1;
    }
    const QByteArray frame = CommandLayer::SetValueFrame(key, bytes);
    // Returns 0 only when the transport took the whole frame. LastResult is changed only by a
    // refusal.
    return SendFrame(frame) == TransportOk ? 0 : -1;
}

bool TDevPrt::SendAction(const QByteArray &action, bool log)
{
    if (!CommandLayer::NameFault(action).isEmpty()) {
        LastResult = OperandRefused;
        return false;
    }
    LastResult = SendFrame(CommandLayer::DoActionFrame(action), log);
    return LastResult == TransportOk;
}

quint32 TDevPrt::Crc32Of(quint32 start, const char *bytes, int count) const
{
    // The start value is inverted on entry and the result on exit, so a result can be passed back
    // as `start` to continue over the next bytes. A count of 0 returns `start` unchanged.
    quint32 c = ~start;
    for (int i = 0; i < count; ++i)
        c = m_crcTable[(quint8(bytes[i]) ^ c) & 0xFFu] ^ (c >> 8);
    return ~c;
}

QByteArray TDevPrt::VKeyName(int n)
{
    if (n == 0)
        return DevKey::V00;
    if (n == 1)
        return DevKey::V01;
    // Names are padded to at least two digits and quoted, so n = 7 gives "V07" and n = 12 gives
    // "V12", each with its quotes.
    return '"' + QString::asprintf("V%.2d", n).toLatin1() + '"';
}

QByteArray TDevPrt::OtaFrameText()
{
    return CommandLayer::DoActionFrame(DevKey::ota);
}

QByteArray TDevPrt::PackLengthFrameText()
{
    return CommandLayer::GetValueFrame(DevKey::pack_length);
}
