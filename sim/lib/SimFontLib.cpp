/*
 * Simulates the printer's side of a font-library transfer. start answers the request and sets the
 * payload size per packet, called the area. take then checks each fixed-size packet's marker,
 * index, length and byte sum, and builds the acknowledgement through ack. The received bytes
 * become the library once a packet shorter than the area arrives. A fault can refuse the start,
 * drop one acknowledgement or spoil one acknowledgement's sum.
 */
#include "SimFontLib.h"

#include <QtEndian>

namespace vexel::sim
{

namespace
{

const QByteArray Marker("\xdd\xcc\xbb\xaa", 4);

// Adds the first count bytes, which must not exceed the array's size, and keeps the low 16 bits: a
// total of 0x10005 gives 0x0005.
quint16 byteSum(const QByteArray &bytes, qsizetype count)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += quint8(bytes.at(i));
    return quint16(sum);
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

bool SimFontLib::isRequest(const QByteArray &action)
{
    return action == "font_download_quick" || action == "font_download_lib";
}

QByteArray SimFontLib::start(const QByteArray &action, const SimFault &fault)
{
    // Cleared before the fault check, so a refused request leaves packetBytes at 0 and take
    // rejects every packet.
    m_area = 0;
    if (fault.mode == SimFault::Mode::RefuseStart)
        return "NO";
    m_openWay = action;
    m_received.clear();
    m_next = 0;
    if (action == "font_download_quick") {
        m_area = QuickArea;
        return "OK";
    }
    // Only a size the printer could really take opens the transfer.
    if (m_libArea > 0 && m_libArea <= 65535)
        m_area = int(m_libArea);
    // The library way answers "OK" plus the requested area as 4 little-endian bytes, for example
    // 2048 gives "OK" 00 08 00 00. The figure is sent even when it was refused above.
    QByteArray answer("OK");
    answer.append(4, '\0');
    qToLittleEndian(m_libArea, answer.data() + 2);
    return answer;
}

QByteArray SimFontLib::ack(const QByteArray &packet, bool taken, bool wrongSum) const
{
    // The reply repeats the marker and index, adds status 00 00 (taken) or 01 00, and ends with
    // the 16-bit sum of those 10 bytes.
    QByteArray reply = packet.left(8);
    reply += taken ? QByteArray(2, '\0') : QByteArray("\x01\x00", 2);
    quint16 sum = byteSum(reply, 10);
    if (wrongSum)
        sum ^= 0x5a5a;
    return reply + le16(sum);
}

QByteArray SimFontLib::take(const QByteArray &packet, const SimFault &fault)
{
    if (m_area == 0 || packet.size() != packetBytes() || !packet.startsWith(Marker))
        return {};
    // Packet layout: marker at 0, index at 4, payload length at 8, payload from 10, sum of all
    // earlier bytes in the last two.
    const quint32 index = qFromLittleEndian<quint32>(packet.constData() + 4);
    const quint16 length = qFromLittleEndian<quint16>(packet.constData() + 8);
    const quint16 sum = qFromLittleEndian<quint16>(packet.constData() + packet.size() - 2);
    const bool sound = length <= m_area && sum == byteSum(packet, packet.size() - 2);
    // A packet sent again after its acknowledgement went astray is taken once.
    const bool again = m_next > 0 && index == m_next - 1;
    const bool taken = sound && (index == m_next || again);
    if (taken && !again) {
        m_received.append(packet.constData() + 10, length);
        ++m_next;
        // A payload shorter than the area ends the library, so a library whose size is an exact
        // multiple of the area never completes here.
        if (length < m_area) {
            m_library = m_received;
            m_way = m_openWay;
        }
    }
    // The state is already updated when the acknowledgement is dropped, so the sender's resend of
    // this index takes the "again" path and is not appended twice.
    if (fault.mode == SimFault::Mode::LoseAck && index == quint32(fault.amount))
        return {};
    return ack(packet, taken, fault.mode == SimFault::Mode::BadChecksum && index == quint32(fault.amount));
}

} // namespace vexel::sim
