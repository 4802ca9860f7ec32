// The virtual printer without any I/O: bytes in, reply bytes out.
//
// It keeps the printer's settings, cuts the input into frames, answers each frame
// the way the printer firmware does, applies the configured fault and records
// every frame it received. The server feeds it from sockets and the pseudo-
// terminal; tests feed it directly.
#pragma once

#include "FrameSplitter.h"
#include "PrinterState.h"
#include "SimFault.h"
#include "SimFirmware.h"
#include "SimScreen.h"
#include "SimFontLib.h"
#include "SimStorage.h"
#include "SimTools.h"

#include <QByteArrayList>
#include <QDeadlineTimer>

#include <random>

namespace vexel::sim {

// Per connection: the partial frame still being received and the byte count
// that the disconnect fault watches.
struct PrinterLink {
    FrameSplitter splitter;
    qint64 received = 0;
    bool ackLost = false; // the lost-ack fault has swallowed this link's packet acknowledgement
};

struct SimOutput {
    QByteArray reply;       // bytes to send back, faults already applied
    qint64 delayMs = 0;     // send the reply only after this pause
    bool disconnect = false; // drop the link once the reply is out
    bool restart = false;    // the printer restarted: its links drop and it comes back
    QList<SimFrame> frames; // frames completed by this input
};

class VirtualPrinter
{
public:
    explicit VirtualPrinter(int generation = 2, const QByteArray &model = "VX-420T");

    // Feeds bytes of the built-in link (tests) or of one connection (server).
    SimOutput feed(const QByteArray &bytes);
    SimOutput feed(const QByteArray &bytes, PrinterLink &link);
    void resetLink() { m_link = {}; }

    // The reply to one frame before faults; updates the state.
    QByteArray answer(const SimFrame &frame);

    void setFault(const SimFault &fault) { m_fault = fault; }
    SimFault fault() const { return m_fault; }
    void setRandomSeed(quint32 seed) { m_random.seed(seed); }
    // Text replies end with CR LF, as some firmware sends them.
    void setLineEnd(bool on) { m_lineEnd = on; }
    bool lineEnd() const { return m_lineEnd; }

    // One setting the printer will not keep, by name ("density") or key number
    // ("203"): Ignore takes the write in silence and forgets it, Refuse refuses the
    // frame. An empty setting ends it.
    enum class Stubborn { Ignore, Refuse };
    void setStubborn(const QByteArray &setting, Stubborn how)
    {
        m_stubborn = setting;
        m_stubbornHow = how;
    }

    PrinterState &state() { return m_state; }
    // The stored files; downloads land here whole.
    SimStorage &storage() { return m_storage; }
    const SimStorage &storage() const { return m_storage; }
    // The display's firmware, resources and logos.
    SimScreen &screen() { return m_screen; }
    // The font library and its transfer.
    SimFontLib &fontLib() { return m_fontLib; }
    const PrinterState &state() const { return m_state; }
    // The clock, the RFID encoder, the variables and the display language.
    SimTools &tools() { return m_tools; }
    // The firmware loader: the last image, the boot environment.
    SimFirmware &firmware() { return m_firmware; }
    // How long the printer takes to boot after a firmware update; it answers nothing
    // meanwhile.
    void setRebootDelay(qint64 ms) { m_rebootDelayMs = ms; }
    bool booting() const { return !m_bootDone.hasExpired(); }

    // Raw frames in arrival order (the oldest are dropped past MaxRecorded).
    const QList<QByteArray> &recordedFrames() const { return m_recorded; }
    // Frames the printer did not understand or refused; it stayed silent on them.
    const QList<QByteArray> &refusedFrames() const { return m_refused; }
    // The operands of every "do" frame, known or not.
    const QList<QByteArrayList> &actions() const { return m_actions; }
    // Labels sent as raw ZPL ("^XA" to "^XZ"), as they arrived.
    const QList<QByteArray> &labels() const { return m_labels; }
    void clearRecords();

    static constexpr qsizetype MaxRecorded = 100000;

private:
    QByteArray answerText(const SimFrame &frame);
    QByteArray answerGetValue(const SimFrame &frame);
    QByteArray answerSetValue(const SimFrame &frame);
    QByteArray answerDo(const SimFrame &frame);
    QByteArray answerGetKey(const SimFrame &frame);
    QByteArray answerSetKey(const SimFrame &frame);
    QByteArray refuse(const SimFrame &frame);
    QByteArray answerUnderFault(const SimFrame &frame, PrinterLink &link);
    std::optional<QByteArray> storageValue(const QByteArray &key) const;
    QByteArray answerStorageAction(const SimFrame &frame);
    std::optional<QByteArray> answerScreenAction(const SimFrame &frame);
    qsizetype acceptedBytes(qsizetype offered, const PrinterLink &link, bool &disconnect) const;
    void takeInput(QByteArray input, PrinterLink &link, SimOutput &out);
    QByteArray answerFirmwareAction(const QByteArray &action);
    void restartPrinter();

    PrinterState m_state;
    SimStorage m_storage;
    SimScreen m_screen;
    SimFontLib m_fontLib;
    SimTools m_tools;
    SimFirmware m_firmware;
    QDeadlineTimer m_bootDone{0};
    qint64 m_rebootDelayMs = 1500;
    const PrinterLink *m_rawLink = nullptr; // the link whose raw bytes the loader reads
    PrinterLink m_link;
    SimFault m_fault;
    std::mt19937 m_random{std::random_device{}()};
    QList<QByteArray> m_recorded;
    QList<QByteArray> m_refused;
    QList<QByteArrayList> m_actions;
    QList<QByteArray> m_labels;
    bool m_restarted = false; // set by "reset_printer" while a feed runs
    bool m_lineEnd = false;
    QByteArray m_stubborn;
    Stubborn m_stubbornHow = Stubborn::Ignore;
};

} // namespace vexel::sim
