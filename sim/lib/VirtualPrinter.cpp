#include "VirtualPrinter.h"

#include "KeyTable.h"

#include <utility>

namespace vexel::sim {

namespace {

template <typename T>
void appendCapped(QList<T> &list, const T &item)
{
    if (list.size() >= VirtualPrinter::MaxRecorded)
        list.removeFirst();
    list.append(item);
}

// Fixed-size kinds accept exactly their size; texts and blocks any non-zero length.
bool lengthFits(const KeyInfo &info, quint8 length)
{
    if (info.kind == KeyKind::Text || info.kind == KeyKind::Block)
        return length > 0;
    return length == info.size;
}

// The auto-label switch takes "on", "off" or the name of a stored auto template (which
// switches the mode on with that template) and confirms with OK; anything else is NO.
QByteArray switchAutoform(PrinterState &state, const SimStorage &storage, const QByteArray &value)
{
    QByteArray setting = value;
    if (value != "on" && value != "off") {
        bool known = false;
        for (const QByteArray &name : storage.names("autoform"))
            known = known || name.toLower() == value.toLower();
        if (!known)
            return "NO";
        setting = "on";
    }
    state.setValue("autoform_switch", setting);
    return "OK";
}

// The status of a printer in the middle of a job: only the "printing" condition, in
// the generation's sense (key-number printers set the bit, text printers clear it).
QByteArray printingStatus(int generation)
{
    constexpr char printing = 0x10;
    if (generation == 1)
        return QByteArray(1, printing) + QByteArray(4, '\0');
    return QByteArray(1, char(0xff & ~printing)) + QByteArray(4, char(0xff));
}

} // namespace

VirtualPrinter::VirtualPrinter(int generation, const QByteArray &model)
    : m_state(generation, model), m_screen(generation), m_firmware(model)
{
}

SimOutput VirtualPrinter::feed(const QByteArray &bytes)
{
    return feed(bytes, m_link);
}

SimOutput VirtualPrinter::feed(const QByteArray &bytes, PrinterLink &link)
{
    SimOutput out;
    const qsizetype accepted = acceptedBytes(bytes.size(), link, out.disconnect);
    link.received += accepted;
    m_restarted = false;
    // A printer that is still booting hears nothing.
    if (booting())
        return out;
    // Raw bytes belong to the link that began them; another link's bytes are frames.
    if (m_firmware.wantsRaw() && m_rawLink != &link)
        m_firmware.abandon();
    // A printer that refuses files or loses acknowledgements does so for firmware too.
    m_firmware.setRefuseStart(m_fault.mode == SimFault::Mode::RefuseStart ||
                              m_fault.mode == SimFault::Mode::RefuseFiles);
    m_firmware.setLoseAck(m_fault.mode == SimFault::Mode::LoseAck || m_fault.mode == SimFault::Mode::LostAck);
    m_firmware.setBadChecksum(m_fault.mode == SimFault::Mode::BadChecksum);
    takeInput(bytes.left(accepted), link, out);
    if (m_firmware.takeRestart()) {
        restartPrinter();
        m_bootDone.setRemainingTime(m_rebootDelayMs);
    }
    // The link drops once this input is answered; the client connects again.
    out.restart = m_restarted;
    if (m_fault.mode == SimFault::Mode::Delay && !out.reply.isEmpty())
        out.delayMs = m_fault.amount;
    return out;
}

// Frames, and between them the bytes the firmware loader reads itself (an image's
// head and body, the stream after "update_firmware", the end marker).
void VirtualPrinter::takeInput(QByteArray input, PrinterLink &link, SimOutput &out)
{
    while (!input.isEmpty()) {
        const bool endMarker = m_firmware.awaitsEndMarker() && link.splitter.pendingBytes() == 0 &&
                               input.startsWith('^');
        if (m_firmware.wantsRaw() || endMarker) {
            QByteArray reply;
            const qsizetype used = m_firmware.takeRaw(input, reply);
            out.reply += reply;
            input.remove(0, qMax<qsizetype>(used, 1));
            continue;
        }
        const QList<SimFrame> frames = link.splitter.push(std::exchange(input, QByteArray()));
        for (const SimFrame &frame : frames) {
            appendCapped(m_recorded, frame.raw);
            out.frames.append(frame);
            out.reply += distortReply(answerUnderFault(frame, link), m_fault, m_random);
            if (frame.kind == SimFrame::Kind::Text && frame.verb == "do" &&
                SimFontLib::isRequest(frame.operands.value(0)))
                link.splitter.expectFontLibPackets(m_fontLib.packetBytes());
        }
        if (m_firmware.wantsRaw()) {
            m_rawLink = &link;
            input = link.splitter.takePending();
        }
    }
}

void VirtualPrinter::restartPrinter()
{
    m_state.restart();
    // A new image takes its time to boot.
    if (const std::optional<QByteArray> version = m_firmware.takeNewVersion()) {
        m_state.setValue("printer_version", *version);
        m_state.setValue("version", *version);
        m_bootDone.setRemainingTime(m_rebootDelayMs);
    }
    m_restarted = true;
}

// With the disconnect fault the link breaks after the set number of bytes: bytes
// past that point never reach the printer.
qsizetype VirtualPrinter::acceptedBytes(qsizetype offered, const PrinterLink &link, bool &disconnect) const
{
    disconnect = false;
    if (m_fault.mode != SimFault::Mode::DisconnectAfter)
        return offered;
    const qint64 room = qMax<qint64>(0, m_fault.amount - link.received);
    if (offered < room)
        return offered;
    disconnect = true;
    return qsizetype(room);
}

// The faults that depend on what was asked: a busy printer only tells its status,
// a full one refuses every download, a lossy line eats one packet acknowledgement.
QByteArray VirtualPrinter::answerUnderFault(const SimFrame &frame, PrinterLink &link)
{
    const bool statusRead = frame.kind == SimFrame::Kind::Text && frame.verb == "getval" &&
                            frame.operands.value(0) == "printer_status";
    if (m_fault.mode == SimFault::Mode::Busy)
        return statusRead ? printingStatus(m_state.generation()) : QByteArray();
    const bool announcement =
        frame.kind == SimFrame::Kind::Text &&
        ((frame.verb == "do" && frame.operands.value(0) == "download") ||
         (frame.verb == "setval" && frame.operands.value(0) == "file_info"));
    if (m_fault.mode == SimFault::Mode::RefuseFiles && announcement) {
        appendCapped(m_refused, frame.raw);
        return frame.verb == "setval" ? QByteArray("NO\n") : QByteArray("NO");
    }
    const QByteArray reply = answer(frame);
    const bool packet = frame.kind == SimFrame::Kind::FilePacket || frame.kind == SimFrame::Kind::LegacyPacket;
    if (m_fault.mode == SimFault::Mode::LostAck && packet && !link.ackLost) {
        link.ackLost = true;
        return {};
    }
    return reply;
}

QByteArray VirtualPrinter::answer(const SimFrame &frame)
{
    switch (frame.kind) {
    case SimFrame::Kind::Text:
        return answerText(frame);
    case SimFrame::Kind::GetKey:
        return answerGetKey(frame);
    case SimFrame::Kind::SetKey:
        return answerSetKey(frame);
    case SimFrame::Kind::FilePacket:
        return m_screen.receiving() ? m_screen.takeFilePacket(frame.value, m_fault)
                                    : m_storage.takeFilePacket(frame.value);
    case SimFrame::Kind::OtaPacket:
        return m_firmware.takePacket(frame.value);
    case SimFrame::Kind::LegacyPacket:
        return m_screen.receiving() ? m_screen.takeLegacyPacket(frame.raw, m_fault)
                                    : m_storage.takeLegacyPacket(frame.raw);
    case SimFrame::Kind::ScreenInfo:
        return m_screen.takeInfoLine(frame.value, m_fault);
    case SimFrame::Kind::Label:
        appendCapped(m_labels, frame.raw);
        return {};
    case SimFrame::Kind::FontLibPacket:
        return m_fontLib.take(frame.raw, m_fault);
    }
    return {};
}

void VirtualPrinter::clearRecords()
{
    m_recorded.clear();
    m_refused.clear();
    m_actions.clear();
    m_labels.clear();
}

QByteArray VirtualPrinter::answerText(const SimFrame &frame)
{
    if (frame.verb == "getval")
        return answerGetValue(frame);
    if (frame.verb == "setval")
        return answerSetValue(frame);
    if (frame.verb == "do")
        return answerDo(frame);
    return refuse(frame);
}

// The firmware only knows names written in double quotes. With an argument it
// looks for the combined name first ("get_counter" "cut"), then the bare key.
QByteArray VirtualPrinter::answerGetValue(const SimFrame &frame)
{
    if (frame.operands.isEmpty() || !frame.isQuoted(0))
        return refuse(frame);
    const QByteArray &key = frame.operands.at(0);
    if (key == "lcd_logo_capacity")
        return m_screen.logoCapacity();
    std::optional<QByteArray> value = m_tools.value(key);
    if (!value)
        value = storageValue(key);
    if (!value && frame.operands.size() > 1)
        value = m_state.value(key + ' ' + frame.operands.at(1));
    if (!value)
        value = m_state.value(key);
    if (!value)
        return refuse(frame);
    return m_lineEnd ? *value + "\r\n" : *value;
}

QByteArray VirtualPrinter::answerSetValue(const SimFrame &frame)
{
    if (frame.operands.size() < 2 || !frame.isQuoted(0))
        return refuse(frame);
    if (frame.operands.at(0) == "file_info" && SimScreen::isScreenFileInfo(frame.operands.at(1)))
        return m_screen.announce(frame.operands.at(1), m_fault);
    if (frame.operands.at(0) == "file_info") {
        m_screen.abandon();
        return m_storage.announce(frame.operands.at(1)) ? QByteArray("OK\n") : QByteArray("NO\n");
    }
    if (!m_stubborn.isEmpty() && frame.operands.at(0) == m_stubborn)
        return m_stubbornHow == Stubborn::Refuse ? refuse(frame) : QByteArray();
    if (frame.operands.at(0) == "autoform_switch")
        return switchAutoform(m_state, m_storage, frame.operands.at(1));
    if (const std::optional<SimTools::Taken> taken =
            m_tools.take(frame.operands.at(0), frame.operands.at(1), m_state))
        return taken->refused ? refuse(frame) : taken->reply;
    m_state.setValue(frame.operands.at(0), frame.operands.at(1));
    return {};
}

// Lists, space figures and the packet size come from the storage itself.
std::optional<QByteArray> VirtualPrinter::storageValue(const QByteArray &key) const
{
    if (SimStorage::isKind(key))
        return m_storage.names(key).join(',');
    if (key == "used_capacity" || key == "use_capacity")
        return QByteArray::number(m_storage.used());
    if (key == "free_capacity" || key == "remain_capacity")
        return QByteArray::number(m_storage.free());
    if (key == "pack_length")
        return m_state.generation() == 1 ? QByteArray("\x00\x04\x00\x00", 4)  // 1024, little-endian
                                         : QByteArray("\x00\x10\x00\x00", 4); // 4096 for OTA
    return std::nullopt;
}

// Download announcements and deletes answer OK or NO; printing stays silent.
QByteArray VirtualPrinter::answerStorageAction(const SimFrame &frame)
{
    const QByteArray action = frame.operands.value(0);
    const QByteArray kind = frame.operands.value(1);
    const QByteArray name = frame.operands.value(2);
    bool done = false;
    if (action == "download")
        done = m_storage.announce(kind, name);
    else if (action == "delete")
        done = m_storage.remove(kind, name);
    return done ? QByteArray("OK") : QByteArray("NO");
}

// Actions are kept so a test can see what was asked; only the storage answers (a
// download announced, a file deleted), every other action is silent.
QByteArray VirtualPrinter::answerDo(const SimFrame &frame)
{
    appendCapped(m_actions, frame.operands);
    const QByteArray action = frame.operands.value(0);
    if (const std::optional<QByteArray> screen = answerScreenAction(frame))
        return *screen;
    if (action == "download" || action == "rfid_limit_key_download")
        m_screen.abandon();
    if (action == "factory_default") {
        m_state.restoreDefaults();
    } else if (action == "unlock_para") {
        m_state.unlock();
    } else if (action == "save_param_zone") {
        m_state.saveKeys();
    } else if (SimFontLib::isRequest(action)) {
        return m_fontLib.start(action, m_fault);
    } else if (action == "reset_printer") {
        restartPrinter();
    } else if (action == "dfu" || action == "update_firmware" || action == "ota") {
        return answerFirmwareAction(action);
    } else if ((action == "download" || action == "delete") && frame.operands.size() == 3 &&
               !frame.commaList) {
        return answerStorageAction(frame);
    } else if (action == "rfid_limit_key_download" && frame.commaList && frame.operands.size() == 3 &&
               frame.isQuoted(1)) {
        return m_storage.announceKey(frame.operands.at(1), frame.operands.at(2)) ? QByteArray("OK")
                                                                                 : QByteArray("NO");
    }
    return {};
}

// "dfu" and "update_firmware" hand the following bytes to the loader; an "ota" line
// alone asks the printer to restart into its update state.
QByteArray VirtualPrinter::answerFirmwareAction(const QByteArray &action)
{
    if (action == "dfu")
        m_firmware.expectHead();
    else if (action == "update_firmware")
        m_firmware.expectStreamStart();
    else
        m_firmware.updateRequest();
    return {};
}

// The display's announcements, installs and the logo erase; nothing for other actions.
std::optional<QByteArray> VirtualPrinter::answerScreenAction(const SimFrame &frame)
{
    const QByteArrayList &operands = frame.operands;
    const QByteArray action = operands.value(0);
    if (SimScreen::isScreenDownload(operands)) {
        m_screen.announceFile(operands.at(1), operands.at(2));
        return QByteArray(); // answered after the info line
    }
    if (action == "lcd_logo_download" && operands.size() == 3)
        return m_screen.announceLogo(operands.at(1), operands.at(2), m_fault);
    if (action == "lcd_logo_eraser" && operands.size() == 2)
        return m_screen.eraseLogo(operands.at(1));
    if (action == "lcd_update" || action == "lcd_firmware" || action == "lcd_resources" ||
        action == "update_lcd_logo")
        return m_screen.install(operands);
    return std::nullopt;
}

QByteArray VirtualPrinter::answerGetKey(const SimFrame &frame)
{
    const KeyInfo *info = findKey(frame.key);
    const std::optional<QByteArray> stored = m_state.keyValue(frame.key);
    if (!info || !stored)
        return refuse(frame);
    const qsizetype size = keyReplySize(*info, frame.length);
    if (info->kind == KeyKind::Text)
        return stored->left(size); // the text itself, no padding
    return stored->leftJustified(size, '\0', true);
}

QByteArray VirtualPrinter::answerSetKey(const SimFrame &frame)
{
    const KeyInfo *info = findKey(frame.key);
    // The factory zone is locked until "unlock_para".
    if (frame.zone == 0 && !m_state.unlocked())
        return refuse(frame);
    if (!m_stubborn.isEmpty() && QByteArray::number(frame.key) == m_stubborn)
        return m_stubbornHow == Stubborn::Refuse ? refuse(frame) : QByteArray();
    if (!info || !lengthFits(*info, frame.length) || !m_state.setKeyValue(frame.key, frame.value))
        return refuse(frame);
    return {};
}

QByteArray VirtualPrinter::refuse(const SimFrame &frame)
{
    appendCapped(m_refused, frame.raw);
    return {};
}

} // namespace vexel::sim
