// Cuts the printer's input stream into frames.
//
// Text frames end with CR LF, but a getkey frame is exactly 19 bytes with no line
// end, and a setkey value may hold any byte. So frames are cut by structure: the
// prefix, then either a key-number head (whose length byte gives the size) or a
// text line. Download packets are cut by their own structure (see nextLegacyPacket
// and nextFilePacket). Bytes that belong to no frame are skipped up to the next prefix.
#pragma once

#include "SimFrame.h"

namespace vexel::sim {

class FrameSplitter
{
public:
    // Appends bytes and returns every frame they complete, in order.
    QList<SimFrame> push(const QByteArray &bytes);

    void clear();
    // After "do "dfu"" or "do "update_firmware"" the printer's loader reads the bytes
    // that follow itself: the splitter stops there until they are taken.
    QByteArray takePending();
    // The printer opened a font-library transfer: packets of this many bytes follow
    // for as long as the input opens with their marker.
    void expectFontLibPackets(qsizetype packetBytes) { m_fontLibPacketBytes = packetBytes; }
    qsizetype pendingBytes() const { return m_buffer.size(); }
    qint64 discardedBytes() const { return m_discarded; }

    // A text line that grows past this without CR LF is thrown away.
    static constexpr qsizetype MaxTextFrame = 64 * 1024;
    // A file packet announcing a longer payload is taken for a broken line.
    static constexpr quint32 MaxFilePayload = 1024 * 1024;

private:
    enum class Step { Frame, NeedMore, Skipped };

    Step next(SimFrame &frame);
    Step nextLegacyPacket(SimFrame &frame);
    Step nextFontLibPacket(SimFrame &frame);
    Step nextLabel(SimFrame &frame);
    Step nextScreenInfo(SimFrame &frame);
    Step nextFilePacket(qsizetype lineEnd, SimFrame &frame, bool ota = false);
    bool alignToPrefix();
    Step nextKeyFrame(SimFrame &frame);
    Step nextTextFrame(SimFrame &frame);
    void discard(qsizetype count);

    QByteArray m_buffer;
    qint64 m_discarded = 0;
    // After "do "download"" (or a media key's announcement) the packets of the file follow without prefix,
    // for as long as the input opens with their marker.
    bool m_legacyPackets = false;
    bool m_rawFollows = false;
    bool m_screenInfo = false; // a display download's "NAME,SIZE," line comes next
    qsizetype m_fontLibPacketBytes = 0;
};

} // namespace vexel::sim
