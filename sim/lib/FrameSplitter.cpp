#include "FrameSplitter.h"

#include "TextOperands.h"

#include <utility>

namespace vexel::sim {

namespace {

const QByteArray &getKeyWord()
{
    static const QByteArray word("getkey\r\n");
    return word;
}

const QByteArray &setKeyWord()
{
    static const QByteArray word("setkey\r\n");
    return word;
}

// How many bytes at the end of buf could be the start of a prefix still arriving.
qsizetype partialPrefixTail(const QByteArray &buf)
{
    const QByteArray &prefix = framePrefix();
    for (qsizetype n = qMin(buf.size(), prefix.size() - 1); n > 0; --n) {
        if (buf.endsWith(prefix.left(n)))
            return n;
    }
    return 0;
}

SimFrame keyFrame(const QByteArray &raw)
{
    SimFrame frame;
    frame.kind = raw.mid(7, 3) == "get" ? SimFrame::Kind::GetKey : SimFrame::Kind::SetKey;
    frame.raw = raw;
    frame.zone = quint8(raw.at(15));
    frame.key = quint16(quint8(raw.at(16)) | (quint8(raw.at(17)) << 8));
    frame.length = quint8(raw.at(18));
    frame.value = raw.mid(KeyHeadSize);
    return frame;
}

} // namespace

QList<SimFrame> FrameSplitter::push(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QList<SimFrame> frames;
    for (;;) {
        SimFrame frame;
        const Step step = next(frame);
        if (step == Step::NeedMore)
            break;
        if (step == Step::Frame)
            frames.append(std::move(frame));
    }
    return frames;
}

void FrameSplitter::clear()
{
    m_buffer.clear();
    m_legacyPackets = false;
    m_rawFollows = false;
    m_screenInfo = false;
    m_fontLibPacketBytes = 0;
}

QByteArray FrameSplitter::takePending()
{
    m_rawFollows = false;
    return std::exchange(m_buffer, QByteArray());
}

FrameSplitter::Step FrameSplitter::next(SimFrame &frame)
{
    if (m_rawFollows)
        return Step::NeedMore;
    if (m_screenInfo)
        return nextScreenInfo(frame);
    if (m_legacyPackets) {
        const Step step = nextLegacyPacket(frame);
        if (step != Step::Skipped)
            return step;
    }
    if (m_fontLibPacketBytes > 0) {
        const Step step = nextFontLibPacket(frame);
        if (step != Step::Skipped)
            return step;
    }
    if (const Step step = nextLabel(frame); step != Step::Skipped)
        return step;
    if (!alignToPrefix())
        return Step::NeedMore;
    const QByteArray afterPrefix = m_buffer.mid(framePrefix().size(), getKeyWord().size());
    if (afterPrefix.size() < getKeyWord().size()
        && (getKeyWord().startsWith(afterPrefix) || setKeyWord().startsWith(afterPrefix)))
        return Step::NeedMore; // cannot tell a key head from a text line yet
    if (afterPrefix == getKeyWord() || afterPrefix == setKeyWord())
        return nextKeyFrame(frame);
    return nextTextFrame(frame);
}

// Drops everything before the first prefix; false when no whole prefix is buffered.
bool FrameSplitter::alignToPrefix()
{
    const qsizetype at = m_buffer.indexOf(framePrefix());
    if (at < 0) {
        discard(m_buffer.size() - partialPrefixTail(m_buffer));
        return false;
    }
    discard(at);
    return true;
}

FrameSplitter::Step FrameSplitter::nextKeyFrame(SimFrame &frame)
{
    if (m_buffer.size() < KeyHeadSize)
        return Step::NeedMore;
    const bool isSet = m_buffer.at(7) == 's';
    const qsizetype size = KeyHeadSize + (isSet ? quint8(m_buffer.at(18)) : 0);
    if (m_buffer.size() < size)
        return Step::NeedMore;
    frame = keyFrame(m_buffer.left(size));
    m_buffer.remove(0, size);
    return Step::Frame;
}

FrameSplitter::Step FrameSplitter::nextTextFrame(SimFrame &frame)
{
    const qsizetype start = framePrefix().size();
    const qsizetype lineEnd = m_buffer.indexOf("\r\n", start);
    const qsizetype nextPrefix = m_buffer.indexOf(framePrefix(), start);
    // A new frame began before this line ended: the line was cut short, resync there.
    if (nextPrefix >= 0 && (lineEnd < 0 || nextPrefix < lineEnd)) {
        discard(nextPrefix);
        return Step::Skipped;
    }
    if (lineEnd < 0) {
        if (m_buffer.size() > MaxTextFrame)
            discard(m_buffer.size() - partialPrefixTail(m_buffer));
        return Step::NeedMore;
    }
    const QByteArray body = m_buffer.mid(start, lineEnd - start);
    if (body == R"(do "file")" || body == R"(do "ota")")
        return nextFilePacket(lineEnd, frame, body == R"(do "ota")");
    frame.kind = SimFrame::Kind::Text;
    frame.raw = m_buffer.left(lineEnd + 2);
    parseTextBody(body, frame);
    m_buffer.remove(0, lineEnd + 2);
    const QByteArray action = frame.verb == "do" ? frame.operands.value(0) : QByteArray();
    m_legacyPackets =
        action == "download" || action == "rfid_limit_key_download" || action == "lcd_logo_download";
    m_rawFollows = frame.verb == "do" && frame.operands.size() == 1 &&
                   (action == "dfu" || action == "update_firmware");
    m_screenInfo = action == "download" &&
                   (frame.operands.value(1) == "lcd_firmware" || frame.operands.value(1) == "lcd_resources");
    return Step::Frame;
}

// The line ends with its second comma; a line that never ends is dropped.
FrameSplitter::Step FrameSplitter::nextScreenInfo(SimFrame &frame)
{
    const qsizetype first = m_buffer.indexOf(',');
    const qsizetype second = first < 0 ? -1 : m_buffer.indexOf(',', first + 1);
    if (second < 0) {
        if (m_buffer.size() <= MaxTextFrame)
            return Step::NeedMore;
        m_screenInfo = false;
        return Step::Skipped;
    }
    m_screenInfo = false;
    frame.kind = SimFrame::Kind::ScreenInfo;
    frame.raw = m_buffer.left(second + 1);
    frame.value = frame.raw;
    m_buffer.remove(0, second + 1);
    return Step::Frame;
}

// Skipped: no packet here, the input goes on as frames.
FrameSplitter::Step FrameSplitter::nextLegacyPacket(SimFrame &frame)
{
    static const QByteArray marker("\xdd\xcc\xbb\xaa", 4);
    if (m_buffer.size() < marker.size() && marker.startsWith(m_buffer))
        return Step::NeedMore;
    if (!m_buffer.startsWith(marker)) {
        m_legacyPackets = false;
        return Step::Skipped;
    }
    if (m_buffer.size() < LegacyPacketBytes)
        return Step::NeedMore;
    frame.kind = SimFrame::Kind::LegacyPacket;
    frame.raw = m_buffer.left(LegacyPacketBytes);
    m_buffer.remove(0, LegacyPacketBytes);
    return Step::Frame;
}

// Skipped: the font-library transfer is over, the input goes on as frames.
FrameSplitter::Step FrameSplitter::nextFontLibPacket(SimFrame &frame)
{
    static const QByteArray marker("\xdd\xcc\xbb\xaa", 4);
    if (m_buffer.size() < marker.size() && marker.startsWith(m_buffer))
        return Step::NeedMore;
    if (!m_buffer.startsWith(marker)) {
        m_fontLibPacketBytes = 0;
        return Step::Skipped;
    }
    if (m_buffer.size() < m_fontLibPacketBytes)
        return Step::NeedMore;
    frame.kind = SimFrame::Kind::FontLibPacket;
    frame.raw = m_buffer.left(m_fontLibPacketBytes);
    m_buffer.remove(0, m_fontLibPacketBytes);
    return Step::Frame;
}

// A raw ZPL label ("^XA" to "^XZ") that begins before the next frame; Skipped when
// there is none. The line end after "^XZ" is not part of it: it is skipped like any
// byte outside a frame, so the label is the same however its bytes arrive.
FrameSplitter::Step FrameSplitter::nextLabel(SimFrame &frame)
{
    static const QByteArray start("^XA");
    const qsizetype at = m_buffer.indexOf(start);
    const qsizetype prefix = m_buffer.indexOf(framePrefix());
    if (at < 0 || (prefix >= 0 && prefix < at)) {
        // A label's start may still be arriving: keep its first bytes.
        for (qsizetype n = start.size() - 1; n > 0 && prefix < 0; --n) {
            if (m_buffer.endsWith(start.left(n))) {
                discard(m_buffer.size() - n);
                return Step::NeedMore;
            }
        }
        return Step::Skipped;
    }
    discard(at);
    const qsizetype end = m_buffer.indexOf("^XZ");
    if (end < 0) {
        if (m_buffer.size() > MaxTextFrame)
            discard(m_buffer.size());
        return Step::NeedMore;
    }
    frame.kind = SimFrame::Kind::Label;
    frame.raw = m_buffer.left(end + 3);
    m_buffer.remove(0, end + 3);
    return Step::Frame;
}

// The line is followed by offset, length and CRC (4 bytes each, little-endian) and the payload.
FrameSplitter::Step FrameSplitter::nextFilePacket(qsizetype lineEnd, SimFrame &frame, bool ota)
{
    const qsizetype head = lineEnd + 2;
    // An "ota" line alone (nothing after it, or the next frame) is the update request.
    if (ota && (m_buffer.size() == head || m_buffer.mid(head, framePrefix().size()) == framePrefix())) {
        frame.kind = SimFrame::Kind::Text;
        frame.raw = m_buffer.left(head);
        parseTextBody(m_buffer.mid(framePrefix().size(), lineEnd - framePrefix().size()), frame);
        m_buffer.remove(0, head);
        return Step::Frame;
    }
    if (m_buffer.size() < head + 12)
        return Step::NeedMore;
    quint32 length = 0;
    for (int i = 3; i >= 0; --i)
        length = (length << 8) | quint8(m_buffer.at(head + 4 + i));
    if (length > MaxFilePayload) {
        discard(head);
        return Step::Skipped;
    }
    const qsizetype size = head + 12 + qsizetype(length);
    if (m_buffer.size() < size)
        return Step::NeedMore;
    frame.kind = ota ? SimFrame::Kind::OtaPacket : SimFrame::Kind::FilePacket;
    frame.raw = m_buffer.left(size);
    frame.value = m_buffer.mid(head, size - head);
    m_buffer.remove(0, size);
    return Step::Frame;
}

void FrameSplitter::discard(qsizetype count)
{
    if (count <= 0)
        return;
    m_buffer.remove(0, count);
    m_discarded += count;
}

} // namespace vexel::sim
