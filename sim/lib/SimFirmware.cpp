/*
 * Emulates the firmware loader as a state machine over m_phase. The raw phases collect a set
 * number of bytes into m_head and m_buffer, then judge the result and append a one-byte result
 * code. The packet path checks each packet and builds the image in m_buffer. A taken image sets
 * m_restart and, if it has the header, m_newVersion; the caller collects each once through
 * takeRestart and takeNewVersion. reset returns to Idle and clears partial data, but keeps the
 * fault switches, the update state, the last image and the environment.
 */
#include "SimFirmware.h"

#include "SimStorage.h"


namespace vexel::sim
{

namespace
{

constexpr qsizetype HeadSize = 76;
constexpr qsizetype EnvBlockSize = 65536;
const QByteArray ImageMagic("VXFW");
const QByteArray EndMarker("^END");

quint32 le32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    // Little-endian: the bytes at at, at+1, at+2 and at+3 run from least to most significant, so
    // 01 00 00 00 reads as 1. The caller must keep at+3 inside the array.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

QByteArray zeroPadded(const QByteArray &field)
{
    // A fixed-width text field ends at its first zero byte, or else fills the whole field.
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

} // namespace

quint32 SimFirmware::standardCrc(const QByteArray &bytes)
{
    quint32 reg = 0xFFFFFFFFu;
    for (const char c : bytes) {
        reg ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg >> 1) ^ ((reg & 1u) ? 0xEDB88320u : 0u);
    }
    return ~reg;
}

void SimFirmware::reset()
{
    m_phase = Phase::Idle;
    m_head.clear();
    m_buffer.clear();
    m_wanted = 0;
}

void SimFirmware::expectHead()
{
    reset();
    m_phase = Phase::Head;
    m_wanted = HeadSize;
}

void SimFirmware::expectStreamStart()
{
    reset();
    m_phase = Phase::StartArgs;
}

bool SimFirmware::updateRequest()
{
    // A second request while already in the update state is refused and changes nothing.
    if (m_updateState)
        return false;
    reset();
    m_updateState = true;
    m_restart = true;
    return true;
}

void SimFirmware::answer(QByteArray &reply, quint8 code)
{
    // With the lose-ack fault the code is still computed but never appended, so the sender
    // receives nothing.
    if (!m_loseAck)
        reply.append(char(code));
}

qsizetype SimFirmware::takeRaw(const QByteArray &bytes, QByteArray &reply)
{
    switch (m_phase) {
    case Phase::Head:
        return takeHead(bytes, reply);
    case Phase::Body:
    case Phase::EnvBody:
    case Phase::RawStream:
        return takeBody(bytes, reply);
    case Phase::StartArgs:
        return takeStartArgs(bytes, reply);
    // The first raw bytes after packets end the packet stream: the collected image moves to m_head
    // and these bytes are checked as the start of the end marker.
    case Phase::Packets:
        // The packet stream is over: the image waits for its end marker.
        m_head = m_buffer;
        m_buffer.clear();
        m_phase = Phase::End;
        return takeEnd(bytes, reply);
    case Phase::End:
        return takeEnd(bytes, reply);
    case Phase::Idle:
        break;
    }
    return 0;
}

qsizetype SimFirmware::takeHead(const QByteArray &bytes, QByteArray &reply)
{
    // Takes only what the head still lacks; the returned count tells the caller how much of the
    // input was used.
    const qsizetype n = qMin(bytes.size(), m_wanted - m_head.size());
    m_head += bytes.left(n);
    if (m_head.size() < m_wanted)
        return n;
    // This check runs before the magic check, so an environment head is accepted without the image
    // header; judgeEnvironment later reads the block's CRC from the head's first four bytes.
    if (qsizetype(le32(m_head, 4)) == EnvBlockSize && m_head.at(8) == 5) {
        m_phase = Phase::EnvBody;
        m_wanted = EnvBlockSize;
        answer(reply, Ok);
        return n;
    }
    if (!m_head.startsWith(ImageMagic)) {
        reset();
        answer(reply, UnknownHead);
        return n;
    }
    if (zeroPadded(m_head.mid(4, 24)).toLower() != m_model.toLower()) {
        reset();
        answer(reply, OtherModel);
        return n;
    }
    answer(reply, Ok);
    m_phase = Phase::Body;
    // The body length comes from the head; a length of zero is judged at once with an empty body.
    m_wanted = le32(m_head, 44);
    if (m_wanted == 0)
        takeBody({}, reply);
    return n;
}

qsizetype SimFirmware::takeBody(const QByteArray &bytes, QByteArray &reply)
{
    const qsizetype n = qMin(bytes.size(), m_wanted - m_buffer.size());
    m_buffer += bytes.left(n);
    if (m_buffer.size() < m_wanted)
        return n;
    // A raw stream started by update_firmware is not judged when its length is reached: it moves
    // to m_head and waits for the end marker.
    if (m_phase == Phase::RawStream) {
        m_phase = Phase::End;
        m_wanted = EndMarker.size();
        m_head = m_buffer; // the image waits for its end marker
        m_buffer.clear();
        return n;
    }
    const quint8 code = m_phase == Phase::EnvBody ? judgeEnvironment() : judgeImage(m_head + m_buffer);
    reset();
    answer(reply, code);
    return n;
}

qsizetype SimFirmware::takeStartArgs(const QByteArray &bytes, QByteArray &reply)
{
    qsizetype used = 0;
    // Reads one byte at a time until the buffer holds two commas, so nothing past the second comma
    // is taken. Example: "fw.bin,1024," stops there with size 1024.
    while (used < bytes.size() && m_buffer.count(',') < 2)
        m_buffer.append(bytes.at(used++));
    if (m_buffer.count(',') < 2)
        return used;
    const QByteArrayList parts = m_buffer.split(',');
    bool ok = false;
    const qsizetype size = parts.value(1).toLongLong(&ok);
    reset();
    // A refused start, an unreadable size, or a size of zero or less is answered with a single 'X'
    // and leaves the loader idle.
    if (m_refuseStart || !ok || size <= 0) {
        reply.append('X');
        return used;
    }
    reply.append("OK");
    m_phase = Phase::RawStream;
    m_wanted = size;
    return used;
}

qsizetype SimFirmware::takeEnd(const QByteArray &bytes, QByteArray &reply)
{
    const qsizetype n = qMin(bytes.size(), EndMarker.size() - m_buffer.size());
    m_buffer += bytes.left(n);
    // Each byte is checked as it arrives, so a wrong byte fails at once with BadLength instead of
    // waiting for all four.
    if (!EndMarker.startsWith(m_buffer)) {
        reset();
        answer(reply, BadLength);
        return n;
    }
    if (m_buffer.size() < EndMarker.size())
        return n;
    const QByteArray image = m_head;
    reset();
    const quint8 code = judgeImage(image);
    answer(reply, code);
    // Only a taken image restarts the printer here; after a rejected one it keeps running.
    if (code == Ok)
        m_restart = true;
    return n;
}

QByteArray SimFirmware::takePacket(const QByteArray &body)
{
    if (m_phase != Phase::Packets) {
        reset();
        m_phase = Phase::Packets;
    }
    // The acknowledgement is a fixed three-byte header, then the packet's first four bytes (its
    // offset, zero-padded when the body is shorter), then the result code: eight bytes in all.
    QByteArray ack("\x1b\x1c\x26", 3);
    ack.append(body.left(4).leftJustified(4, '\0'));
    // A body is whole when the length field at byte 4 matches the payload after the 12-byte
    // header. Example: a body of 12+100 bytes must hold 100 there.
    const bool whole = body.size() >= 12 && body.size() == 12 + qsizetype(le32(body, 4));
    const QByteArray payload = body.mid(12);
    const qsizetype offset = whole ? qsizetype(le32(body, 0)) : -1;
    // A packet is taken when its checksum holds and it continues (or repeats) the image.
    bool taken =
        whole && !m_badChecksum && SimStorage::crc(payload) == le32(body, 8) && offset <= m_buffer.size();
    quint8 code = taken ? Ok : BadChecksum;
    if (taken) {
        m_buffer.truncate(offset);
        m_buffer += payload;
        // In the update state the image ends when its header's length is in.
        if (m_updateState && m_buffer.startsWith(ImageMagic) && m_buffer.size() >= HeadSize &&
            m_buffer.size() >= HeadSize + qsizetype(le32(m_buffer, 44))) {
            code = judgeImage(m_buffer);
            if (code == Ok) {
                m_updateState = false;
                m_restart = true;
                reset();
            }
        }
    }
    if (m_loseAck)
        return {};
    ack.append(char(code));
    return ack;
}

quint8 SimFirmware::judgeImage(const QByteArray &image)
{
    m_lastImage = image;
    if (!image.startsWith(ImageMagic))
        return Ok; // an image without our header is taken as it is; the version stays
    if (image.size() < HeadSize || image.size() != HeadSize + qsizetype(le32(image, 44)))
        return BadLength;
    if (zeroPadded(image.mid(4, 24)).toLower() != m_model.toLower())
        return OtherModel;
    if (m_badChecksum || standardCrc(image.mid(HeadSize)) != le32(image, 48))
        return BadChecksum;
    // The version is the zero-padded field at bytes 28 to 43, and it is set only when every check
    // has passed.
    m_newVersion = zeroPadded(image.mid(28, 16));
    return Ok;
}

quint8 SimFirmware::judgeEnvironment()
{
    const QByteArray &block = m_buffer;
    // Two checks: the CRC of the whole block against the head's first four bytes, and the CRC of
    // the block after its own first four bytes against those bytes.
    if (m_badChecksum || standardCrc(block) != le32(m_head, 0) || standardCrc(block.mid(4)) != le32(block, 0))
        return BadChecksum;
    m_environment.clear();
    // Lines are the zero-separated texts after the block's first four bytes; the empty pieces left
    // by padding are skipped.
    for (const QByteArray &line : block.mid(4).split('\0')) {
        if (!line.isEmpty())
            m_environment.append(line);
    }
    return Ok;
}

bool SimFirmware::takeRestart()
{
    // Reads and clears the flag, so each restart request is seen only once.
    return std::exchange(m_restart, false);
}

std::optional<QByteArray> SimFirmware::takeNewVersion()
{
    return std::exchange(m_newVersion, std::nullopt);
}

} // namespace vexel::sim
