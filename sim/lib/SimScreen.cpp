/*
 * Simulates the printer's display downloads. A transfer is opened in one of three ways: announce
 * for generation-1 file_info, announceFile followed by takeInfoLine for generation 2, or
 * announceLogo. Either takeFilePacket or takeLegacyPacket then accumulates packets into
 * m_incoming, checking each packet's offset or index, its checksum and the announced size. When
 * the data is whole it moves to m_transferred, and install later stores it and returns the
 * progress reports. A generation-1 logo installs on its own.
 */
#include "SimScreen.h"
#include "SimStorage.h"

#include <QtEndian>

namespace vexel::sim
{

namespace
{

// Reads 4 bytes at offset at; the caller must make sure at+4 does not pass the end.
quint32 le32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Writes value little-endian and keeps the first size bytes: le(1, 2) gives 01 00.
QByteArray le(quint32 value, int size)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.left(size);
}

// Splits "key:value;key:value". A part without a colon or starting with one is dropped, and a
// repeated key keeps its last value.
QMap<QByteArray, QByteArray> fieldsOf(const QByteArray &fileInfo)
{
    QMap<QByteArray, QByteArray> fields;
    for (const QByteArray &part : fileInfo.split(';')) {
        const qsizetype colon = part.indexOf(':');
        if (colon > 0)
            fields.insert(part.left(colon), part.mid(colon + 1));
    }
    return fields;
}

const QByteArray Ok = "OK";
const QByteArray No = "NO";

} // namespace

bool SimScreen::isScreenFileInfo(const QByteArray &fileInfo)
{
    const QByteArray type = fieldsOf(fileInfo).value("type");
    // "lcd_other" passes this test, yet announce answers NO to it because it maps to no target.
    return type.startsWith("lcd_") || type.contains("logo");
}

QByteArray SimScreen::announce(const QByteArray &fileInfo, const SimFault &fault)
{
    const QMap<QByteArray, QByteArray> fields = fieldsOf(fileInfo);
    const QByteArray type = fields.value("type");
    bool ok = false;
    const qint64 size = fields.value("len").toLongLong(&ok);
    std::optional<Target> target;
    if (type == "lcd_firmfile")
        target = Target::Firmware;
    else if (type == "lcd_resources")
        target = Target::Resources;
    else if (type.contains("logo"))
        target = Target::Logo;
    if (!ok || size < 0 || !target || fields.value("name").isEmpty())
        return No + '\n';
    return startTransfer(*target, fields.value("name"), size, fault) + '\n';
}

bool SimScreen::isScreenDownload(const QByteArrayList &operands)
{
    return operands.size() == 3 && operands.at(0) == "download" &&
           (operands.at(1) == "lcd_firmware" || operands.at(1) == "lcd_resources");
}

void SimScreen::announceFile(const QByteArray &what, const QByteArray &name)
{
    // A size of -1 with awaitingInfo set means packets are refused until takeInfoLine confirms the
    // name and gives the size. Any value other than "lcd_firmware" means resources.
    m_incoming =
        Incoming{what == "lcd_firmware" ? Target::Firmware : Target::Resources, name, -1, {}, 0, true};
}

// "NAME,SIZE,": the name must repeat the download's.
QByteArray SimScreen::takeInfoLine(const QByteArray &line, const SimFault &fault)
{
    // "NAME,SIZE," splits into NAME, SIZE and an empty last part. Any mismatch also discards the
    // announced download.
    const QByteArrayList parts = line.split(',');
    bool ok = false;
    const qint64 size = parts.value(1).toLongLong(&ok);
    if (!m_incoming || !m_incoming->awaitingInfo || parts.value(0) != m_incoming->name || !ok || size < 0) {
        m_incoming.reset();
        return No;
    }
    // Copied out because startTransfer first resets m_incoming, which would otherwise free the
    // values passed to it.
    const Incoming announced = *m_incoming;
    return startTransfer(announced.target, announced.name, size, fault);
}

QByteArray SimScreen::announceLogo(const QByteArray &id, const QByteArray &size, const SimFault &fault)
{
    bool ok = false;
    const qint64 bytes = size.toLongLong(&ok);
    if (id.isEmpty() || !ok || bytes < 0)
        return No;
    return startTransfer(Target::Logo, id, bytes, fault);
}

QByteArray SimScreen::startTransfer(Target target, const QByteArray &name, qint64 size, const SimFault &fault)
{
    // Reset first so that a refused start leaves no transfer open. A logo larger than the capacity
    // is refused, while other targets have no limit.
    m_incoming.reset();
    if (fault.mode == SimFault::Mode::RefuseStart || (target == Target::Logo && size > m_logoCapacity))
        return No;
    m_incoming = Incoming{target, name, size, {}, 0, false};
    // A finished transfer still waiting for its install action is discarded by a new start.
    m_transferred.reset();
    return Ok;
}

bool SimScreen::countPacket(const SimFault &fault)
{
    m_incoming->packets += 1;
    // A fault amount of 0 loses every acknowledgement; otherwise only the Nth packet's, counted
    // from 1 after this increment. The caller must have m_incoming set.
    return !(fault.mode == SimFault::Mode::LoseAck && (fault.amount == 0 || m_incoming->packets == fault.amount));
}

QByteArray SimScreen::takeFilePacket(const QByteArray &body, const SimFault &fault)
{
    // The acknowledgement is ESC FS "&", the body's first 4 bytes padded to 4, and then a status
    // byte, 0 when taken and 1 when refused.
    QByteArray ack("\x1b\x1c\x26", 3);
    ack.append(body.left(4).leftJustified(4, '\0'));
    if (!m_incoming || m_incoming->awaitingInfo)
        return ack + char(1);
    // Body layout: offset at 0, payload length at 4, CRC of the payload at 8, payload from 12. The
    // length must match the bytes really present.
    const bool whole = body.size() >= 12 && body.size() == 12 + qsizetype(le32(body, 4));
    const QByteArray payload = body.mid(12);
    const bool badChecksum = fault.mode == SimFault::Mode::BadChecksum && m_incoming->packets == 0;
    const bool taken = whole && !badChecksum && SimStorage::crc(payload) == le32(body, 8) &&
                       le32(body, 0) == quint32(m_incoming->data.size()) &&
                       m_incoming->data.size() + payload.size() <= m_incoming->size;
    // Refused packets are counted too, so a bad-checksum fault refuses only the first packet and
    // its resend is judged normally.
    if (!countPacket(fault))
        return {};
    if (!taken)
        return ack + char(1);
    m_incoming->data += payload;
    ack += char(0);
    // Completion depends on the announced size exactly. completeTransfer's reports, if any, follow
    // the acknowledgement in the same reply.
    return m_incoming->data.size() == m_incoming->size ? ack + completeTransfer() : ack;
}

QByteArray SimScreen::takeLegacyPacket(const QByteArray &packet, const SimFault &fault)
{
    // The packet must be at least 1036 bytes long: the length sits at 8-9 and the carried sum at
    // 1034-1035, covering the first 10+length bytes.
    const quint16 length = quint16(quint8(packet.at(8)) | (quint8(packet.at(9)) << 8));
    const quint16 carried = quint16(quint8(packet.at(1034)) | (quint8(packet.at(1035)) << 8));
    const bool taken = m_incoming && !m_incoming->awaitingInfo && length <= 1024 &&
                       SimStorage::sum(packet.left(10 + length)) == carried &&
                       le32(packet, 4) == quint32(m_incoming->packets) &&
                       m_incoming->data.size() + length <= m_incoming->size;
    const bool badChecksum =
        m_incoming && fault.mode == SimFault::Mode::BadChecksum && m_incoming->packets == 0;
    // Without an open transfer nothing is counted, and the packet still gets a refusal
    // acknowledgement.
    if (m_incoming && !countPacket(fault))
        return {};
    QByteArray ack = packet.left(8) + le(taken ? 0 : 1, 2);
    // The sum covers the 10 acknowledgement bytes. The fault adds 1 to it and also keeps the
    // packet's payload from being stored.
    ack += le(quint16(SimStorage::sum(ack) + (badChecksum ? 1 : 0)), 2);
    if (!taken || badChecksum)
        return ack;
    m_incoming->data += packet.mid(10, length);
    return m_incoming->data.size() == m_incoming->size ? ack + completeTransfer() : ack;
}

QByteArray SimScreen::completeTransfer()
{
    // The whole transfer moves to m_transferred, where install looks for it.
    m_transferred = m_incoming;
    m_incoming.reset();
    if (m_generation != 1 || m_transferred->target != Target::Logo)
        return {};
    // A key-number printer installs a logo as soon as it is whole.
    return install({"update_lcd_logo"});
}

QByteArray SimScreen::install(const QByteArrayList &operands)
{
    const QByteArray action = operands.value(0);
    const QByteArray what = operands.value(1);
    std::optional<Target> target;
    if (action == "update_lcd_logo")
        target = Target::Logo;
    else if (action == "lcd_firmware" || (action == "lcd_update" && what == "lcd_firmfile"))
        target = Target::Firmware;
    else if (action == "lcd_resources" || (action == "lcd_update" && what == "lcd_resources"))
        target = Target::Resources;
    // An action that names another target, or comes with nothing transferred, returns empty and
    // keeps the waiting transfer.
    if (!target || !m_transferred || m_transferred->target != *target)
        return {};
    const Incoming done = *m_transferred;
    m_transferred.reset();
    storeInstalled(done.target, done.name, done.data);
    return reports(done.data.size());
}

void SimScreen::storeInstalled(Target target, const QByteArray &name, const QByteArray &data)
{
    if (target == Target::Firmware)
        m_firmware = data;
    else if (target == Target::Resources)
        m_resources = data;
    else
        m_logos.insert(name, data);
}

// The installation's reports in KiB: the start, half-way, done.
QByteArray SimScreen::reports(qint64 bytes) const
{
    // Rounded up to whole KiB: 5000 bytes give 5 KiB and counts 0, 2, 5. For 1 KiB the half is 0
    // and is skipped, giving 0, 1.
    const quint32 kib = quint32((bytes + 1023) / 1024);
    QList<quint32> counts = {0};
    if (kib / 2 > 0 && kib / 2 < kib)
        counts.append(kib / 2);
    counts.append(kib);
    QByteArray out;
    for (const quint32 count : counts) {
        if (m_generation == 1)
            out += QByteArray("\x1b\x1c\x26\x00", 4) + le(count, 4) + QByteArray(4, '\0');
        else // the first report gives the maximum
            out += le(out.isEmpty() ? kib : count, 4) + QByteArray(1, '\0');
    }
    return out;
}

QByteArray SimScreen::logoCapacity() const
{
    return le(m_logoCapacity, 4);
}

QByteArray SimScreen::eraseLogo(const QByteArray &id)
{
    // Removing an unknown ID leaves the logos unchanged and answers NO.
    return m_logos.remove(id) > 0 ? Ok : No;
}

std::optional<QByteArray> SimScreen::logo(const QByteArray &id) const
{
    const auto it = m_logos.constFind(id);
    return it == m_logos.constEnd() ? std::nullopt : std::optional<QByteArray>(*it);
}

} // namespace vexel::sim
