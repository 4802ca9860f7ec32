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
    }
    return {};
}

void VirtualPrinter::clearRecords()
{
    m_recorded.clear();
    m_refused.clear();
    m_actions.clear();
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
    std::optional<QByteArray> value;
    if (frame.operands.size() > 1)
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
    m_state.setValue(frame.operands.at(0), frame.operands.at(1));
    return {};
}

// Actions are never answered; they are kept so a test can see what was asked.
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
    } else if (action == "reset_printer") {
        m_state.restart();
        m_restarted = true;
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
