/*
 * Reads and writes a printer's identity names (model, maker, printer and print-head maker) and its
 * two self-test switches on a port held by a PortGuard. Each call picks text frames or key-number
 * frames from the probed frame generation and the model's groups and flags. ReadIdentity probes
 * the generation and decides which items the model has. It then reads the names, the switches and
 * the printer name in that order, and it stops at the first item that gets no answer, leaving
 * complete false. WriteIdentity probes the same way, unlocks when needed and sends each requested
 * item; it saves the zone and restarts only when every write returned 0. IdentityRefusal,
 * IdentityNameAcceptable and SwitchBlock check the names and merge the switch bits before anything
 * is sent.
 */
#include "params/ProductionIdentity.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

namespace
{

// Positions of the two self-test switches inside the dword at KeyNo::InterfaceSwitches.
constexpr quint32 EthernetBit = 1u << 0;
constexpr quint32 SerialBit = 1u << 1;

/// Names travel as text frames unless the printer or the model keeps them by number.
bool textNames(const PageEnv &env, int generation)
{
    // For example, generation 2 on a model outside ModelGroupNoTextParams and without forced key
    // frames reads names as text; generation 1 never does.
    return generation != 1 && !env.in("ModelGroupNoTextParams") && !env.keyFramesForced();
}

bool swapped(const PageEnv &env)
{
    // Models in ModelGroupNameKeysSwapped keep the model name under the printer key and the
    // printer name under the model key. modelKey and printerKey apply that swap.
    return env.in("ModelGroupNameKeysSwapped");
}

const QByteArray &modelKey(const PageEnv &env)
{
    return swapped(env) ? Key::printer : Key::model;
}

const QByteArray &printerKey(const PageEnv &env)
{
    return swapped(env) ? Key::model : Key::printer;
}

std::optional<QString> textValue(CommandLayer &cmd, const QByteArray &key, bool twoChunks = false)
{
    int count = 0;
    const QString reply = CommandLayer::WithoutLineEnd(twoChunks ? cmd.GetValueTwoChunks(key, count)
                                                                 : cmd.GetValue(key, count));
    // There is no answer only when the reply is empty and count is 0 or less; an empty reply with
    // a positive count is a real, empty name.
    if (reply.isEmpty() && count <= 0)
        return std::nullopt;
    return reply;
}

std::optional<QString> keyText(CommandLayer &cmd, quint16 key)
{
    bool ok = false;
    QString text;
    // ok alone decides whether the item was read; an empty text with ok true counts as read.
    cmd.GetKeyText(KindText, ok, false, key, KeyTextLength, text);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<quint32> switchBlock(CommandLayer &cmd)
{
    bool ok = false;
    quint32 value = 0;
    const int count = cmd.GetKeyDword(KindDword, ok, false, KeyNo::InterfaceSwitches, value);
    // Needs ok and at least 4 bytes counted, so a reply shorter than a full dword counts as
    // unread.
    if (!ok || count < 4)
        return std::nullopt;
    return value;
}

/// Steps of the read after the port is open and the family known; false ends it.
bool readNames(CommandLayer &cmd, const PageEnv &env, IdentityReading &r)
{
    // Model, head maker, then maker; the first item without an answer returns false, and
    // ReadIdentity leaves every later field unset. In text mode key-param models read the maker in
    // two chunks.
    const bool text = textNames(env, r.generation);
    if (!env.has("FTNNo_PrtModelB_0_SupportStyle__01_IsN")) {
        r.model = text ? textValue(cmd, modelKey(env)) : keyText(cmd, KeyNo::ModelName);
        if (!r.model)
            return false;
    }
    if (r.headRow) {
        r.headMaker = keyText(cmd, KeyNo::HeadMaker);
        if (!r.headMaker)
            return false;
    }
    r.maker =
        text ? textValue(cmd, Key::company, env.in("ModelGroupKeyParams")) : keyText(cmd, KeyNo::Company);
    return r.maker.has_value();
}

/// Reads a switch by its text key, or by its bit of the switch block.
std::optional<bool> readSwitch(CommandLayer &cmd, const PageEnv &env, int generation, const QByteArray &key,
                               quint32 bit)
{
    // Generation 1 and key-param models take the bit from the switch block; others read the text
    // key, where only "on" means true and any other reply means false.
    if (generation == 1 || env.in("ModelGroupKeyParams")) {
        const std::optional<quint32> block = switchBlock(cmd);
        return block ? std::optional<bool>((*block & bit) != 0) : std::nullopt;
    }
    const std::optional<QString> reply = textValue(cmd, key);
    return reply ? std::optional<bool>(*reply == QLatin1String("on")) : std::nullopt;
}

} // namespace

bool IdentityNameAcceptable(const QString &name)
{
    // A name is refused when it is empty or contains ",", "]" or a double quote. It must also be
    // at most 32 bytes once converted, so characters that need several bytes count several times,
    // and OperandFault must find nothing.
    if (name.isEmpty() || name.contains(QLatin1Char(',')) || name.contains(QLatin1Char(']')) ||
        name.contains(QLatin1Char('"')))
        return false;
    return CommandLayer::ToFrameBytes(name).size() <= IdentityNameBytes &&
           CommandLayer::OperandFault(CommandLayer::ToFrameBytes(name)).isEmpty();
}

QString IdentityRefusal(const IdentityRequest &request, const LangLookup &text)
{
    // Without a text hook the keys themselves serve as the texts.
    const auto tr = [&text](const char *key) { return text ? text(QLatin1String(key)) : QLatin1String(key); };
    const std::pair<const std::optional<QString> *, const char *> rows[] = {
        {&request.model, "lblModelName"},
        {&request.maker, "lblFactoryName"},
        {&request.printer, "lblPrinterName"},
        {&request.headMaker, "lblHeadFilmManuFacturerName"},
    };
    // Rows are checked in a fixed order (model, maker, printer, head maker) and the first refusal
    // is returned. Rows without a value are skipped, and a name of only spaces counts as empty.
    for (const auto &[name, label] : rows) {
        if (!name->has_value())
            continue;
        if ((*name)->trimmed().isEmpty()) {
            QString caption = tr(label).trimmed();
            while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
                caption.chop(1);
            return tr("Lang_Identity_EmptyName").arg(caption);
        }
        if (!IdentityNameAcceptable(**name))
            return tr("Lang_Identity_BadName").arg(**name);
    }
    return {};
}

// For example, old 0b1110 with ethernetInfo true and serialInfo false gives 0b1101; an unset
// switch keeps its bit.
quint32 SwitchBlock(quint32 old, std::optional<bool> ethernetInfo, std::optional<bool> serialInfo)
{
    quint32 block = old;
    if (ethernetInfo)
        block = *ethernetInfo ? block | EthernetBit : block & ~EthernetBit;
    if (serialInfo)
        block = *serialInfo ? block | SerialBit : block & ~SerialBit;
    return block;
}

IdentityReading ReadIdentity(CommandLayer &cmd, const PageEnv &env)
{
    IdentityReading r;
    const PortGuard port(cmd, false);
    r.portOpened = port.isOpen();
    if (!r.portOpened)
        return r;
    // The generation is written to cmd so later calls on it use the same frame family; 0 means the
    // printer did not answer.
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, env.model);
    r.generation = cmd.ProtocolGeneration;
    r.answered = r.generation != 0;
    if (!r.answered)
        return r;
    // The head maker row exists only on generation 1. Key-param models have a printer row but no
    // switches.
    r.headRow = r.generation == 1;
    r.printerRow = env.has("FTNNo_PrtModel_0") || env.in("ModelGroupKeyParams");
    r.ethernetSupported = !env.has("FTNNo_SW_Eth_SupportStyle__01_IsN") && !env.in("ModelGroupKeyParams");
    r.serialSupported = !env.has("FTNNo_SW_Com_SupportStyle__01_IsN") && !env.in("ModelGroupKeyParams");
    if (!readNames(cmd, env, r))
        return r;
    if (r.ethernetSupported) {
        r.ethernetInfo = readSwitch(cmd, env, r.generation, Key::sw_ether, EthernetBit);
        if (!r.ethernetInfo)
            return r;
    }
    if (r.serialSupported) {
        r.serialInfo = readSwitch(cmd, env, r.generation, Key::sw_com, SerialBit);
        if (!r.serialInfo)
            return r;
    }
    if (r.printerRow) {
        r.printer =
            textNames(env, r.generation) ? textValue(cmd, printerKey(env)) : keyText(cmd, KeyNo::PrinterName);
        if (!r.printer)
            return r;
    }
    // complete is set only after every item the model has was read.
    r.complete = true;
    return r;
}

IdentityWriteResult WriteIdentity(CommandLayer &cmd, const PageEnv &env, const IdentityRequest &request)
{
    IdentityWriteResult result;
    const PortGuard port(cmd, false);
    result.portOpened = port.isOpen();
    if (!result.portOpened)
        return result;
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, env.model);
    const int generation = cmd.ProtocolGeneration;
    result.answered = generation != 0;
    if (!result.answered)
        return result;
    // judge records the label key of each write whose result is nonzero. Every requested item is
    // still sent after one fails; failures are only collected.
    const auto judge = [&result](int sent, const char *what) {
        if (sent != 0)
            result.failed.append(QLatin1String(what));
    };
    bool ok = false;
    if ((generation == 1 || env.has("FTNNo_DO_unlock_para__01_IsY")) && cmd.ParamZone == 0)
        judge(cmd.KeyDoAction(KindWord, ok, false, KeyAct::unlock_para), "unlock_para");
    // A head maker is written only on generation 1 and is ignored otherwise.
    if (request.headMaker && generation == 1)
        judge(cmd.SetKeyText(KindText, ok, KeyNo::HeadMaker, *request.headMaker, KeyTextLength),
              "lblHeadFilmManuFacturerName");
    const bool text = textNames(env, generation);
    if (request.maker) {
        // Maker and printer go as exact text only when names travel as text and the model is not a
        // key-param model; the model name depends on the generation alone.
        judge(text && !env.in("ModelGroupKeyParams")
                  ? cmd.SetValueExact(Key::company, *request.maker)
                  : cmd.SetKeyText(KindText, ok, KeyNo::Company, *request.maker, KeyTextLength),
              "lblFactoryName");
    }
    if (request.printer && env.has("FTNNo_PrtModel_0")) {
        judge(text && !env.in("ModelGroupKeyParams")
                  ? cmd.SetValueExact(printerKey(env), *request.printer)
                  : cmd.SetKeyText(KindText, ok, KeyNo::PrinterName, *request.printer, KeyTextLength),
              "lblPrinterName");
    }
    if (request.model) {
        judge(generation != 1 ? cmd.SetValueExact(modelKey(env), *request.model)
                              : cmd.SetKeyText(KindText, ok, KeyNo::ModelName, *request.model, KeyTextLength),
              "lblModelName");
    }
    // On generation 1 the block is read and only the two bits are changed. An unreadable block is
    // recorded under the Ethernet label even when only the serial switch was asked for.
    if (generation == 1 && (request.ethernetInfo || request.serialInfo)) {
        // The block holds more switches than these two: change only their bits.
        const std::optional<quint32> old = switchBlock(cmd);
        if (!old)
            result.failed.append(QStringLiteral("lblPrintEthernetInformation"));
        else
            judge(cmd.SetKeyDword(KindDword, ok, KeyNo::InterfaceSwitches,
                                  SwitchBlock(*old, request.ethernetInfo, request.serialInfo)),
                  "lblPrintEthernetInformation");
    } else if (generation != 1) {
        // Other generations send each switch as "on" or "off" text, skipping a switch the model
        // flags as unsupported.
        if (request.ethernetInfo && !env.has("FTNNo_SW_Eth_SupportStyle__01_IsN"))
            judge(cmd.SetValue(Key::sw_ether,
                               *request.ethernetInfo ? QStringLiteral("on") : QStringLiteral("off")),
                  "lblPrintEthernetInformation");
        if (request.serialInfo && !env.has("FTNNo_SW_Com_SupportStyle__01_IsN"))
            judge(
                cmd.SetValue(Key::sw_com, *request.serialInfo ? QStringLiteral("on") : QStringLiteral("off")),
                "lblPrintSerialPortInformation");
    }
    if (!result.failed.isEmpty())
        return result; // nothing saved or restarted over a write that did not go out
    // Key-number writes last only once the zone is saved; the restart brings them in.
    if (generation == 1 || env.has("FTNNo_DO_DO_save_param_zone__01_IsY")) {
        // The save and the restart are judged separately; the restart is sent even if the save
        // returned nonzero.
        judge(cmd.KeyDoAction(KindWord, ok, false, KeyAct::save_param_zone), "save_param_zone");
        judge(cmd.DoAction(Act::reset_printer), "reset_printer");
    }
    return result;
}
