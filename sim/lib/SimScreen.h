// The printer's display: its firmware, its resource package and its boot logos.
//
// A display download arrives in two stages. First the transfer: announced (generation 1
// through "file_info" with a display type, generation 2 through "do download" with
// "lcd_firmware" or "lcd_resources" followed by a bare "NAME,SIZE," line, or through
// "lcd_logo_download" with the logo ID and size), then packets in the storage's formats,
// each checked and acknowledged. Then the installation, started by the install action
// (a generation-1 logo installs by itself after its last packet): the printer reports
// its progress unasked, generation 1 in 12-byte reports (installed KiB at bytes 4 to 7,
// status at byte 8), generation 2 in 5-byte reports (the first gives the maximum, the
// later ones the count). What is installed is kept for tests to compare.
#pragma once

#include "SimFault.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>

#include <optional>

namespace vexel::sim
{

class SimScreen
{
public:
    explicit SimScreen(int generation) : m_generation(generation) {}

    // Generation 1: a "file_info" value naming a display type.
    static bool isScreenFileInfo(const QByteArray &fileInfo);
    QByteArray announce(const QByteArray &fileInfo, const SimFault &fault);
    // Generation 2: "do download lcd_firmware|lcd_resources NAME"; the answer follows the info line.
    static bool isScreenDownload(const QByteArrayList &operands);
    void announceFile(const QByteArray &what, const QByteArray &name);
    QByteArray takeInfoLine(const QByteArray &line, const SimFault &fault);
    // Generation 2: "do lcd_logo_download ID SIZE".
    QByteArray announceLogo(const QByteArray &id, const QByteArray &size, const SimFault &fault);

    // True while a transfer is announced and not complete: its packets come here.
    bool receiving() const { return m_incoming.has_value(); }
    // A storage download was announced: a broken-off display transfer ends here.
    void abandon() { m_incoming.reset(); }
    QByteArray takeFilePacket(const QByteArray &body, const SimFault &fault);
    QByteArray takeLegacyPacket(const QByteArray &packet, const SimFault &fault);

    // The install actions ("lcd_update" "lcd_firmfile", "lcd_firmware", "update_lcd_logo" ...):
    // the installation reports, or nothing when nothing waits to be installed.
    QByteArray install(const QByteArrayList &operands);

    // "getval lcd_logo_capacity ID": 4 bytes, little-endian.
    QByteArray logoCapacity() const;
    void setLogoCapacity(quint32 bytes) { m_logoCapacity = bytes; }
    // "do lcd_logo_eraser ID": OK when such a logo was stored, else NO.
    QByteArray eraseLogo(const QByteArray &id);

    std::optional<QByteArray> firmware() const { return m_firmware; }
    std::optional<QByteArray> resources() const { return m_resources; }
    std::optional<QByteArray> logo(const QByteArray &id) const;
    QByteArrayList logoIds() const { return m_logos.keys(); }

private:
    enum class Target { Firmware, Resources, Logo };
    struct Incoming {
        Target target;
        QByteArray name; // the file name, or the logo's ID
        qint64 size = 0;
        QByteArray data;
        qint64 packets = 0;
        bool awaitingInfo = false;
    };

    QByteArray startTransfer(Target target, const QByteArray &name, qint64 size, const SimFault &fault);
    // Counts the packet and applies the acknowledgement faults; false when its ack is lost.
    bool countPacket(const SimFault &fault);
    // The transfer is whole: a generation-1 logo installs at once.
    QByteArray completeTransfer();
    void storeInstalled(Target target, const QByteArray &name, const QByteArray &data);
    QByteArray reports(qint64 bytes) const;

    int m_generation;
    std::optional<Incoming> m_incoming;
    std::optional<Incoming> m_transferred; // waiting for its install action
    std::optional<QByteArray> m_firmware;
    std::optional<QByteArray> m_resources;
    QMap<QByteArray, QByteArray> m_logos;
    quint32 m_logoCapacity = 32 + 320 * 240 * 2;
};

} // namespace vexel::sim
