// The printer's firmware loader: takes a new image by each of the printer's ways and
// the boot environment, checks what arrives (packet checksums, the image header's
// CRC-32 and model, the end marker), answers with the printer's result codes and,
// once an image is taken, hands the new version to the next restart.
//
// Raw phases (the 76-byte head after "dfu", the body that follows it, the name and
// size after "update_firmware", the raw stream and its "^END") bypass the frame
// splitter: VirtualPrinter feeds them here byte for byte.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>
#include <utility>

namespace vexel::sim
{

class SimFirmware
{
public:
    // Result bytes as the printer gives them.
    enum Code : quint8 { Ok = 0, UnknownHead = 2, BadChecksum = 3, OtherModel = 4, BadLength = 5 };

    explicit SimFirmware(const QByteArray &model) : m_model(model) {}

    // Faults of the loader (set from SimFault): the next start refused, one
    // acknowledgement lost, every image checksum judged wrong.
    void setRefuseStart(bool on) { m_refuseStart = on; }
    void setLoseAck(bool on) { m_loseAck = on; }
    void setBadChecksum(bool on) { m_badChecksum = on; }

    // The link that was sending raw bytes went away: what it sent is dropped.
    void abandon() { reset(); }
    // "dfu": a 76-byte head follows (an image's or the environment's).
    void expectHead();
    // "update_firmware": the name and size follow after the frame line.
    void expectStreamStart();
    // An "ota" line with nothing after it: the OTA update request. True when the
    // printer restarts into its update state.
    bool updateRequest();
    // A packet (offset, length, checksum, payload); the 8-byte acknowledgement.
    QByteArray takePacket(const QByteArray &body);

    // True while the next bytes belong to the loader, not to frames.
    bool wantsRaw() const { return m_phase != Phase::Idle && m_phase != Phase::Packets; }
    // After a packet stream outside the update state, "^END" closes the image.
    bool awaitsEndMarker() const { return m_phase == Phase::Packets && !m_updateState; }
    // Takes what it needs of `bytes` (returns how much) and appends its reply.
    qsizetype takeRaw(const QByteArray &bytes, QByteArray &reply);

    // An image was taken: the printer restarts now and comes back with it.
    bool takeRestart();
    // Applied on every restart: the version an image brought, if any.
    std::optional<QByteArray> takeNewVersion();
    bool inUpdateState() const { return m_updateState; }

    QByteArray lastImage() const { return m_lastImage; }
    // The environment's "name=value" lines as the printer keeps them.
    QByteArrayList environment() const { return m_environment; }

    static quint32 standardCrc(const QByteArray &bytes);

private:
    enum class Phase { Idle, Head, Body, EnvBody, StartArgs, RawStream, Packets, End };

    qsizetype takeHead(const QByteArray &bytes, QByteArray &reply);
    qsizetype takeBody(const QByteArray &bytes, QByteArray &reply);
    qsizetype takeStartArgs(const QByteArray &bytes, QByteArray &reply);
    qsizetype takeEnd(const QByteArray &bytes, QByteArray &reply);
    quint8 judgeImage(const QByteArray &image);
    quint8 judgeEnvironment();
    void answer(QByteArray &reply, quint8 code);
    void reset();

    QByteArray m_model;
    Phase m_phase = Phase::Idle;
    QByteArray m_head;
    QByteArray m_buffer;
    qsizetype m_wanted = 0;
    QByteArray m_lastImage;
    QByteArrayList m_environment;
    std::optional<QByteArray> m_newVersion;
    bool m_restart = false;
    bool m_updateState = false;
    bool m_refuseStart = false;
    bool m_loseAck = false;
    bool m_badChecksum = false;
};

} // namespace vexel::sim
