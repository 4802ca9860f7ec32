/*
 * Keeps stored files as per-kind lists of name and data pairs in arrival order, media keys in a
 * separate map, and a set of protected kind and name pairs. A download starts with announce() or
 * announceKey(), which records the target in m_incoming and stores an empty entry for it. Each
 * later takeFilePacket() or takeLegacyPacket() call checks one packet against its checksum and the
 * announced length, writes it into that entry and returns the acknowledgement bytes. Free space is
 * the capacity minus the summed sizes of the files only, so media keys are checked against free()
 * but never counted in used().
 */
#include "SimStorage.h"

#include <QByteArrayList>

namespace vexel::sim
{

namespace
{

// Reads four bytes from `at` as a little-endian number: bytes 01 02 03 04 give 0x04030201. The
// caller must make sure the four bytes exist.
quint32 le32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

void putLe16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

} // namespace

qint64 SimStorage::used() const
{
    // Recomputed on every call, so each free() check walks every stored file.
    qint64 total = 0;
    for (const auto &files : m_files)
        for (const auto &entry : files)
            total += entry.second.size();
    return total;
}

bool SimStorage::isKind(const QByteArray &kind)
{
    return kind == "fonts" || kind == "bitmaps" || kind == "labels" || kind == "autoform";
}

QList<QByteArray> SimStorage::names(const QByteArray &kind) const
{
    QList<QByteArray> list;
    for (const auto &entry : m_files.value(kind))
        list.append(entry.first);
    return list;
}

std::optional<QByteArray> SimStorage::file(const QByteArray &kind, const QByteArray &name) const
{
    // An unknown kind yields an empty list here, so the answer is nullopt rather than an error.
    for (const auto &entry : m_files.value(kind))
        if (entry.first == name)
            return entry.second;
    return std::nullopt;
}

void SimStorage::store(const QByteArray &kind, const QByteArray &name, const QByteArray &data)
{
    auto &files = m_files[kind];
    // An existing name is overwritten in place and keeps its position, so one kind never holds the
    // same name twice.
    for (auto &entry : files) {
        if (entry.first == name) {
            entry.second = data;
            return;
        }
    }
    files.append({name, data});
}

bool SimStorage::remove(const QByteArray &kind, const QByteArray &name)
{
    // The protection test runs before the lookup, so a protected file is refused even when nothing
    // is stored under it.
    if (m_protected.contains({kind, name}))
        return false;
    auto &files = m_files[kind];
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (files.at(i).first == name) {
            files.removeAt(i);
            return true;
        }
    }
    return false;
}

bool SimStorage::announce(const QByteArray &fileInfo)
{
    QMap<QByteArray, QByteArray> fields;
    // Parts without a colon, or with the colon first, are skipped, so the trailing empty part of
    // "len:10;type:fonts;name:a.ttf;" is ignored; a repeated field keeps its last value.
    for (const QByteArray &part : fileInfo.split(';')) {
        const qsizetype colon = part.indexOf(':');
        if (colon > 0)
            fields.insert(part.left(colon), part.mid(colon + 1));
    }
    bool ok = false;
    const qint64 length = fields.value("len").toLongLong(&ok);
    if (!ok || length < 0 || !isKind(fields.value("type")) || fields.value("name").isEmpty())
        return false;
    // The check runs before the entry below is emptied, so the old bytes of a file being replaced
    // still count as used.
    if (length > free())
        return false;
    m_incoming = Incoming{fields.value("type"), fields.value("name"), length};
    store(m_incoming->kind, m_incoming->name, QByteArray());
    return true;
}

bool SimStorage::announce(const QByteArray &kind, const QByteArray &name)
{
    if (!isKind(kind) || name.isEmpty() || free() == 0)
        return false;
    // An announced length of -1 lets takeLegacyPacket() grow the file limited only by free space.
    m_incoming = Incoming{kind, name, -1};
    store(kind, name, QByteArray());
    return true;
}

bool SimStorage::isKeyMedia(const QByteArray &media)
{
    return media == "paper" || media == "ribbon";
}

bool SimStorage::announceKey(const QByteArray &media, const QByteArray &size)
{
    bool ok = false;
    const qint64 length = size.toLongLong(&ok);
    if (!isKeyMedia(media) || !ok || length < 0 || length > free())
        return false;
    // The media word sits in the kind field and the name stays empty; the key flag sends the data
    // to m_keys instead.
    m_incoming = Incoming{media, QByteArray(), length, true};
    m_keys.insert(media, QByteArray());
    return true;
}

std::optional<QByteArray> SimStorage::key(const QByteArray &media) const
{
    const auto it = m_keys.constFind(media);
    if (it == m_keys.constEnd())
        return std::nullopt;
    return *it;
}

QByteArray SimStorage::incomingData() const
{
    // Dereferences m_incoming, so it needs an announcement first; takeLegacyPacket() checks that
    // before calling.
    if (m_incoming->key)
        return m_keys.value(m_incoming->kind);
    return file(m_incoming->kind, m_incoming->name).value_or(QByteArray());
}

void SimStorage::storeIncoming(const QByteArray &data)
{
    if (m_incoming->key)
        m_keys.insert(m_incoming->kind, data);
    else
        store(m_incoming->kind, m_incoming->name, data);
}

QByteArray SimStorage::takeFilePacket(const QByteArray &body)
{
    // The reply is these three fixed bytes, the packet's first four bytes echoed (zero-padded when
    // the body is shorter) and one status byte: eight bytes in all.
    QByteArray ack("\x1b\x1c\x26", 3);
    ack.append(body.left(4).leftJustified(4, '\0'));
    // Body layout: offset at 0, payload length at 4, payload checksum at 8, payload from 12. The
    // size test comes first, so le32() never reads past a short body.
    const bool whole = body.size() >= 12 && body.size() == 12 + qsizetype(le32(body, 4));
    const QByteArray payload = body.mid(12);
    bool taken = whole && m_incoming && crc(payload) == le32(body, 8);
    if (taken) {
        QByteArray data = file(m_incoming->kind, m_incoming->name).value_or(QByteArray());
        const qint64 offset = le32(body, 0);
        // With 10 bytes announced, a 4-byte payload at offset 6 fits (10 <= 10) but one at offset
        // 8 does not (12 > 10); a generation-2 announcement (-1) counts as 0 here.
        taken = offset + payload.size() <= qMax<qint64>(m_incoming->announced, 0);
        if (taken) {
            // A packet landing past the current end pads the gap with zeros, so packets may arrive
            // out of order.
            if (data.size() < offset + payload.size())
                data.resize(offset + payload.size(), '\0');
            data.replace(offset, payload.size(), payload);
            store(m_incoming->kind, m_incoming->name, data);
        }
    }
    ack.append(char(taken ? 0 : 1));
    return ack;
}

QByteArray SimStorage::takeLegacyPacket(const QByteArray &packet)
{
    // Needs at least 1036 bytes: an 8-byte head, a 2-byte little-endian length at 8, up to 1024
    // data bytes from 10, and the carried sum at 1034.
    const quint16 length = quint16(quint8(packet.at(8)) | (quint8(packet.at(9)) << 8));
    const quint16 carried = quint16(quint8(packet.at(1034)) | (quint8(packet.at(1035)) << 8));
    // The sum covers the head, the length and only the used data bytes, not the padding up to
    // 1034.
    bool taken = m_incoming && length <= 1024 && sum(packet.left(10 + length)) == carried;
    if (taken) {
        const QByteArray data = incomingData();
        // A key never grows past the size its announcement gave.
        taken =
            length <= free() && (m_incoming->announced < 0 || data.size() + length <= m_incoming->announced);
        if (taken)
            storeIncoming(data + packet.mid(10, length));
    }
    // The 12-byte reply echoes the 8-byte head, then a little-endian status (0 taken, 1 refused)
    // and the sum of those 10 bytes.
    QByteArray ack = packet.left(8);
    putLe16(ack, taken ? 0 : 1);
    putLe16(ack, sum(ack));
    return ack;
}

quint32 SimStorage::crc(const QByteArray &bytes)
{
    // Starts from zero, shifts one bit at a time with the constant folded in on each low set bit,
    // and inverts at the end; empty input gives 0xFFFFFFFF.
    quint32 reg = 0;
    for (const char c : bytes) {
        reg ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg >> 1) ^ ((reg & 1u) ? 0xEDB88320u : 0u);
    }
    return ~reg;
}

quint16 SimStorage::sum(const QByteArray &bytes)
{
    quint16 total = 0;
    // Wraps at 16 bits: 300 bytes of 0xFF add to 76500, kept as 10964.
    for (const char c : bytes)
        total = quint16(total + quint8(c));
    return total;
}

} // namespace vexel::sim
