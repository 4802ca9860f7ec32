// The printer side of the font-library transfer: the request of either way, then
// packets checked by index, length and byte sum and acknowledged one by one. The
// library is kept byte for byte once its last (short) packet is in.
#pragma once

#include "SimFault.h"

#include <QByteArray>

namespace vexel::sim
{

class SimFontLib
{
public:
    static constexpr int QuickArea = 4096;
    static constexpr int DefaultLibArea = 2048;

    // True for the request actions of both ways.
    static bool isRequest(const QByteArray &action);
    // The answer to a request; opens a transfer unless the fault refuses it.
    QByteArray start(const QByteArray &action, const SimFault &fault);
    // The acknowledgement of one packet (empty when the fault loses it).
    QByteArray take(const QByteArray &packet, const SimFault &fault);

    // Bytes of each packet of the open transfer; 0 when none is open.
    qsizetype packetBytes() const { return m_area > 0 ? m_area + 12 : 0; }
    // The payload bytes per packet the printer asks for on the library's way (tests
    // set 0 or an absurd figure to see it refused).
    void setLibArea(quint32 area) { m_libArea = area; }

    // The last whole library received, and the way it came ("font_download_quick" ...).
    const QByteArray &library() const { return m_library; }
    const QByteArray &way() const { return m_way; }
    // Packets acknowledged in the transfer under way (or the last one).
    int packetsTaken() const { return int(m_next); }

private:
    QByteArray ack(const QByteArray &packet, bool taken, bool wrongSum) const;

    QByteArray m_received;
    QByteArray m_library;
    QByteArray m_way;
    QByteArray m_openWay;
    quint32 m_next = 0;
    int m_area = 0;
    quint32 m_libArea = DefaultLibArea;
};

} // namespace vexel::sim
