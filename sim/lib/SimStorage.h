// The printer's file storage: fonts, images, templates and auto templates, each kept
// whole so a test can compare a downloaded file byte for byte.
//
// A download is announced (generation 1 through the "file_info" value, generation 2
// through "do download"), then its packets arrive: each is checked against its own
// checksum, written at its place in the file and acknowledged.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>

#include <optional>

namespace vexel::sim
{

class SimStorage
{
public:
    // Room for every stored file together.
    void setCapacity(qint64 bytes) { m_capacity = bytes; }
    qint64 capacity() const { return m_capacity; }
    qint64 used() const;
    qint64 free() const { return qMax<qint64>(0, m_capacity - used()); }

    // Kinds are the type words "fonts", "bitmaps", "labels", "autoform".
    static bool isKind(const QByteArray &kind);
    // Names in storage order, as the list reply gives them.
    QList<QByteArray> names(const QByteArray &kind) const;
    std::optional<QByteArray> file(const QByteArray &kind, const QByteArray &name) const;
    void store(const QByteArray &kind, const QByteArray &name, const QByteArray &data);
    // False when the file is not stored or is protected.
    bool remove(const QByteArray &kind, const QByteArray &name);
    // A protected file stays through every delete, as a printer's built-in fonts and
    // locked formats do: the delete is answered "NO".
    void protect(const QByteArray &kind, const QByteArray &name) { m_protected.insert({kind, name}); }

    // A generation-1 announcement value ("len:10;type:fonts;name:a.ttf;"); false when
    // it does not parse or the file would not fit.
    bool announce(const QByteArray &fileInfo);
    // A generation-2 announcement; the length comes with the packets.
    bool announce(const QByteArray &kind, const QByteArray &name);

    // Media keys ("paper", "ribbon"): announced with their size, then sent as
    // generation-2 packets. Kept apart from the file storage, one per media word.
    static bool isKeyMedia(const QByteArray &media);
    bool announceKey(const QByteArray &media, const QByteArray &size);
    std::optional<QByteArray> key(const QByteArray &media) const;

    // The 8-byte answer to a generation-1 file packet (head and payload after the frame line).
    QByteArray takeFilePacket(const QByteArray &body);
    // The 12-byte answer to a 1036-byte generation-2 packet.
    QByteArray takeLegacyPacket(const QByteArray &packet);

    // The printer's own checksums, computed bit by bit.
    static quint32 crc(const QByteArray &bytes);
    static quint16 sum(const QByteArray &bytes);

private:
    struct Incoming {
        QByteArray kind;
        QByteArray name;
        qint64 announced = -1; // generation 1 and media keys tell the length first
        bool key = false;      // a media key: kept in m_keys under `kind`
    };

    QByteArray incomingData() const;
    void storeIncoming(const QByteArray &data);

    QMap<QByteArray, QList<QPair<QByteArray, QByteArray>>> m_files;
    QMap<QByteArray, QByteArray> m_keys;
    QSet<QPair<QByteArray, QByteArray>> m_protected;
    std::optional<Incoming> m_incoming;
    qint64 m_capacity = 8 * 1024 * 1024;
};

} // namespace vexel::sim
