#include "VirtualPrinter.h"

#include "KeyTable.h"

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

} // namespace

VirtualPrinter::VirtualPrinter(int generation, const QByteArray &model) : m_state(generation, model) {}

SimOutput VirtualPrinter::feed(const QByteArray &bytes)
{
    return feed(bytes, m_link);
}

SimOutput VirtualPrinter::feed(const QByteArray &bytes, PrinterLink &link)
{
    SimOutput out;
    const qsizetype accepted = acceptedBytes(bytes.size(), link, out.disconnect);
    link.received += accepted;
    out.frames = link.splitter.push(bytes.left(accepted));
    m_restarted = false;
    for (const SimFrame &frame : std::as_const(out.frames)) {
        appendCapped(m_recorded, frame.raw);
        out.reply += distortReply(answer(frame), m_fault, m_random);
        if (frame.kind == SimFrame::Kind::Text && frame.verb == "do" &&
            SimFontLib::isRequest(frame.operands.value(0)))
            link.splitter.expectFontLibPackets(m_fontLib.packetBytes());
    }
    // The link drops once this input is answered; the client connects again.
    out.restart = m_restarted;
    if (m_fault.mode == SimFault::Mode::Delay && !out.reply.isEmpty())
        out.delayMs = m_fault.amount;
    return out;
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
        return m_storage.takeFilePacket(frame.value);
    case SimFrame::Kind::LegacyPacket:
        return m_storage.takeLegacyPacket(frame.raw);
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
    if (frame.operands.at(0) == "file_info")
        return m_storage.announce(frame.operands.at(1)) ? QByteArray("OK\n") : QByteArray("NO\n");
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
    if (key == "pack_length" && m_state.generation() == 1)
        return QByteArray("\x00\x04\x00\x00", 4); // 1024, little-endian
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
    if (action == "factory_default") {
        m_state.restoreDefaults();
    } else if (action == "unlock_para") {
        m_state.unlock();
    } else if (action == "save_param_zone") {
        m_state.saveKeys();
    } else if (SimFontLib::isRequest(action)) {
        return m_fontLib.start(action, m_fault);
    } else if (action == "reset_printer") {
        m_state.restart();
        m_restarted = true;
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
