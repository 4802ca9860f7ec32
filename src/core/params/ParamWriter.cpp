// The write sequence and the single writes every group writer shares.
#include "params/ParamWriter.h"
#include "model/ModelGroups.h"

#include "link/WireSecrets.h"
#include "params/PageDevice.h"
#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/PortGuard.h"
#include "protocol/TDevPrt.h"
#include "protocol/Vocabulary.h"

namespace
{

// Sizes the read that swallows bytes a generation-1 printer may still send while it restarts: up
// to 256 bytes, two tries, 100 ms apart, as passed to TimedRead in WriteAllParameters.
constexpr int DiscardBytes = 256;
constexpr int DiscardTries = 2;
constexpr int DiscardIntervalMs = 100;

// Wraps a Latin-1 key as a QString for the text and log hooks.
QString L(const char *text)
{
    return QLatin1String(text);
}

// Renders a block as upper-case hex pairs separated by spaces for the log, so bytes 0x0a 0xff log
// as "0A FF".
QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

ParamWriter::ParamWriter(CommandLayer &cmd, ParamPage &page, WriteHooks hooks)
    : m_cmd(cmd), m_page(page), m_hooks(std::move(hooks))
{
}

ParamWriter::~ParamWriter() = default;

// Gives an empty string when no text hook was supplied, so messages built from it come out empty.
QString ParamWriter::tr(const char *key) const
{
    return m_hooks.text ? m_hooks.text(L(key)) : QString();
}

// The line is masked only when a log hook is set. The Wi-Fi key and Bluetooth PIN registered by
// the WireSecretScope in WriteAllParameters are masked before the hook sees them.
void ParamWriter::log(const QString &line) const
{
    if (m_hooks.log)
        m_hooks.log(MaskSecrets(line));
}

// Gate each group writer passes before a row: an unchecked row returns false and is skipped. After
// a failed write a checked row still returns true and becomes current, but it is recorded once in
// m_notWritten. The single writes then return without sending, so the message lists every checked
// row that stayed home.
bool ParamWriter::writing(ControlName control)
{
    if (!m_page.RowWritable(control.text()))
        return false;
    m_current = control.text();
    if (m_failed && !m_notWritten.contains(m_current))
        m_notWritten.append(m_current);
    return true;
}

// 0 means the frame reached the printer. Only the first nonzero result counts: it sets m_failed,
// logs once and records the current row without duplicating it. Every later single write returns
// before sending, so no second failure can be reported.
void ParamWriter::sent(int result)
{
    if (result == 0 || m_failed)
        return;
    m_failed = true;
    log(QStringLiteral("not sent, the rest stays unwritten: ") + m_current);
    if (!m_notWritten.contains(m_current))
        m_notWritten.append(m_current);
}

ParamRow &ParamWriter::row(ControlName control)
{
    return *m_page.row(control);
}

// Maps the combo's shown text back to its table code through the row's value list. found is true
// only when the text was in the table and the combo has a selection (index 0 or more), so a typed
// or cleared combo reads as not found.
QString ParamWriter::code(ControlName control, bool *found) const
{
    const ParamRow *r = m_page.row(control);
    bool inTable = false;
    const QString c = DisplayToCode(r->combo.currentText(), m_page.valueLists.value(r->control), &inTable);
    if (found)
        *found = inTable && r->combo.index >= 0;
    return c;
}

// exact selects SetValueExact, which keeps the value's case; otherwise SetValue is used. Nothing
// is logged or sent once m_failed is set.
void ParamWriter::setValue(const char *key, const QString &value, bool exact)
{
    if (m_failed)
        return;
    log(QStringLiteral("setval ") + L(key) + QStringLiteral(" = ") + value);
    sent(exact ? m_cmd.SetValueExact(Quoted(QByteArray(key)), value)
               : m_cmd.SetValue(Quoted(QByteArray(key)), value));
}

// Each key-number writer stops after a failure, logs the key number and the value, and sends the
// frame kind of its size. Only the returned code goes to sent(); the ok flag filled by
// CommandLayer is not consulted. Here the value is narrowed to 8 bits.
void ParamWriter::keyByte(quint16 key, int value)
{
    if (m_failed)
        return;
    log(QStringLiteral("setkey %1 byte = %2").arg(key).arg(value));
    bool ok = false;
    sent(m_cmd.SetKeyByte(KindByte, ok, key, quint8(value)));
}

void ParamWriter::keyWord(quint16 key, int value)
{
    if (m_failed)
        return;
    log(QStringLiteral("setkey %1 word = %2").arg(key).arg(value));
    bool ok = false;
    sent(m_cmd.SetKeyWord(KindWord, ok, key, quint16(value))); // negative values in two's complement
}

void ParamWriter::keyDword(quint16 key, quint32 value)
{
    if (m_failed)
        return;
    log(QStringLiteral("setkey %1 dword = %2").arg(key).arg(value));
    bool ok = false;
    sent(m_cmd.SetKeyDword(KindDword, ok, key, value));
}

// KeyTextLength is passed to SetKeyText as the length of the text field.
void ParamWriter::keyText(quint16 key, const QString &value)
{
    if (m_failed)
        return;
    log(QStringLiteral("setkey %1 text = ").arg(key) + value);
    bool ok = false;
    sent(m_cmd.SetKeyText(KindText, ok, key, value, KeyTextLength));
}

// The block is logged as hex so binary content stays readable in the log.
void ParamWriter::keyBlock(quint16 key, const QByteArray &block)
{
    if (m_failed)
        return;
    log(QStringLiteral("setkey %1 block = ").arg(key) + hexOf(block));
    bool ok = false;
    sent(m_cmd.SetKeyBlock(KindBlock, ok, key, block));
}

// On text-frame pages, or for a spec of kind None that has no key-number form, the value goes out
// as setval under its text key. Otherwise it goes out as a key-number frame, and a keyNo of 0
// keeps the spec's own number.
void ParamWriter::writeValue(ControlName control, const QString &value, quint16 keyNo)
{
    const ParamSpec &spec = control.spec();
    if (text() || spec.kind == ValueKind::None) {
        setValue(spec.key, value);
        return;
    }
    writeKey(control, value, keyNo);
}

// Differs from writeValue only in the text branch, where it passes exact = true.
void ParamWriter::writeExact(ControlName control, const QString &value, quint16 keyNo)
{
    const ParamSpec &spec = control.spec();
    if (text() || spec.kind == ValueKind::None) {
        setValue(spec.key, value, true);
        return;
    }
    writeKey(control, value, keyNo);
}

// Text kinds go out through keyText; every other kind is parsed in keyNumber. A nonzero keyNo
// overrides spec.keyNo, and 0 falls back to the table's number.
void ParamWriter::writeKey(ControlName control, const QString &value, quint16 keyNo)
{
    const ParamSpec &spec = control.spec();
    if (spec.kind == ValueKind::Text)
        keyText(keyNo ? keyNo : spec.keyNo, value);
    else
        keyNumber(spec.key, keyNo ? keyNo : spec.keyNo, spec.kind, value);
}

// The value is trimmed before parsing, so " 12 " becomes 12. A value that does not parse is only
// logged: m_failed stays false and the row is not recorded as not written.
void ParamWriter::keyNumber(const char *key, quint16 keyNo, ValueKind kind, const QString &value)
{
    bool isNumber = false;
    const qlonglong n = value.trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        // Not a number: this one value cannot go out as a key frame; the others still do.
        log(QStringLiteral("not a number, not written: ") + L(key) + QStringLiteral(" = ") + value);
        return;
    }
    // Byte goes to keyByte, Word and SignedWord go to keyWord, and any other kind goes out as a
    // dword.
    if (kind == ValueKind::Byte)
        keyByte(keyNo, int(n));
    else if (kind == ValueKind::Word || kind == ValueKind::SignedWord)
        keyWord(keyNo, int(n));
    else
        keyDword(keyNo, quint32(n));
}

// After a failure the action is only recorded, and the quotes are removed so the message shows the
// bare name.
void ParamWriter::action(const QByteArray &name)
{
    // An action belongs to no row: a failure names the action.
    m_current = QString::fromLatin1(name).remove(QLatin1Char('"'));
    if (m_failed) {
        m_notWritten.append(m_current);
        return;
    }
    log(QStringLiteral("do ") + m_current);
    bool ok = false;
    sent(m_cmd.KeyDoAction(KindWord, ok, false, name));
}

// Built on first use from the page's environment and owned by m_device for the writer's life, so
// every later caller shares one device.
TDevPrt &ParamWriter::device()
{
    if (!m_device)
        m_device = PageDevice(m_cmd, m_page.env);
    return *m_device;
}

// The fixed order is: unlock, the basic or compact group, ZPL, DPL, RS-232, Bluetooth, Ethernet,
// Wi-Fi, code page, then save. Reduced models use writeCompact and skip ZPL, DPL and Bluetooth.
// Key-param models skip DPL and RS-232.
void ParamWriter::WriteGroups()
{
    const PageEnv &env = m_page.env;
    const bool keyParams = env.in("ModelGroupKeyParams");
    const bool reduced = env.in("ModelGroupReduced");
    // Generation 1 and key-param models are bracketed by unlock_para and save_param_zone; other
    // models only when their env flag asks for it. The unlock is sent only when ParamZone is 0.
    const bool bracketed = m_cmd.ProtocolGeneration == 1 || keyParams;
    if ((bracketed || env.has("FTNNo_DO_unlock_para__01_IsY")) && m_cmd.ParamZone == 0)
        action(KeyAct::unlock_para);
    if (!reduced) {
        writeBasic();
    } else {
        writeCompact();
    }
    if (!reduced)
        writeZpl();
    if (!reduced && !env.has("FTNNo_GetParaDpl_SupportStyle__02_IsN") && !keyParams)
        writeDpl();
    if (!env.has("FTNNo_GetPara_Comm_SupportStyle__02_IsN") && !keyParams &&
        !env.has("FTNNo_Port_ComType1__N"))
        writeRs232();
    if (!reduced)
        writeBluetooth();
    writeEthernet();
    writeWifi();
    writeCodePage();
    if (bracketed || env.has("FTNNo_DO_DO_save_param_zone__01_IsY"))
        action(KeyAct::save_param_zone);
}

// Trailing ASCII or full-width colons are removed after trimming, so "Speed:" becomes "Speed". The
// control name is used when there is no row, no hook, or the caption is empty.
QString RowCaption(const ParamPage &page, const QString &control, const LangLookup &text)
{
    const ParamRow *r = page.row(control);
    QString caption = r && text ? text(r->labelKey).trimmed() : QString();
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A))) // ":" or "："
        caption.chop(1);
    return caption.isEmpty() ? control : caption;
}

// The captions, joined by ", ", fill the argument of the Lang_Param_NotWritten text. With no text
// hook the message stays empty.
QString NotWrittenMessage(const ParamPage &page, const QStringList &notWritten, const LangLookup &text)
{
    QStringList captions;
    for (const QString &control : notWritten)
        captions.append(RowCaption(page, control, text));
    const QString message = text ? text(QStringLiteral("Lang_Param_NotWritten")) : QString();
    return message.arg(captions.join(QStringLiteral(", ")));
}

// Order: input check, secret scope, port, probe, group writes, optional drain, factory save,
// restart, discard read, close and confirmation. Each return before the write leaves start naming
// the step that stopped it.
WriteOutcome WriteAllParameters(CommandLayer &cmd, ParamPage &page, WriteHooks hooks)
{
    WriteOutcome outcome;
    const InputCheckResult check = CheckInput(page, hooks.text);
    if (!check.ok) {
        outcome.start = WriteStart::CheckFailed;
        outcome.message = check.message;
        return outcome;
    }
    // The frames carry the Wi-Fi key and the Bluetooth PIN; no trace or log line does.
    const WireSecretScope secrets({CommandLayer::ToFrameBytes(page.row("txtWPWD")->text),
                                   CommandLayer::ToFrameBytes(page.row("txtBTPWD")->text)});
    const PortGuard port(cmd);
    if (!port.isOpen()) {
        outcome.start = WriteStart::PortFailed;
        return outcome;
    }
    // The generation is stored both on cmd, where ParamWriter reads it for bracketing, and in the
    // page values, so the value lists match the frame family before any row is read.
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, page.env.model);
    page.env.values.protocolGeneration = cmd.ProtocolGeneration;
    page.lists.setContext(page.env.values);
    if (cmd.ProtocolGeneration == 0) {
        outcome.start = WriteStart::NoAnswer;
        outcome.message = hooks.text ? hooks.text(QStringLiteral("FormDownloadFont_ErrIO")) : QString();
        return outcome;
    }
    ParamWriter writer(cmd, page, hooks);
    writer.WriteGroups();
    if (!writer.NotWritten().isEmpty()) {
        // No restart: the printer keeps what it had, the user learns what did not go out.
        outcome.start = WriteStart::WriteFailed;
        outcome.notWritten = writer.NotWritten();
        outcome.message = NotWrittenMessage(page, outcome.notWritten, hooks.text);
        return outcome;
    }
    // Only models with this flag have their input drained once every write has gone out.
    if (page.env.has("FTNNo_CleanBufWhenSaveParaFinishStyle__01_IsY"))
        cmd.DrainInput();
    // Factory settings are kept only after every write reached the printer and before the restart.
    if (page.buttons.productionVisible && hooks.saveFactorySettings)
        hooks.saveFactorySettings(page);
    // A failed restart is reported like an unwritten row, under the action's name without quotes.
    if (cmd.DoAction(Act::reset_printer) != 0) {
        outcome.start = WriteStart::WriteFailed;
        outcome.notWritten = QStringList{QString::fromLatin1(Act::reset_printer).remove(QLatin1Char('"'))};
        outcome.message = NotWrittenMessage(page, outcome.notWritten, hooks.text);
        return outcome;
    }
    // Only generation 1, and only when the port reopens quietly. The bytes read are dropped and
    // the port is closed quietly before the checked close below.
    if (cmd.ProtocolGeneration == 1 && cmd.EnsurePortOpenQuiet(false)) {
        // The restarting printer may still send a few bytes; they belong to no question.
        QByteArray discard(DiscardBytes, '\0');
        int got = 0;
        cmd.TimedRead(discard.data(), DiscardBytes, got, DiscardTries, DiscardIntervalMs);
        cmd.ClosePortQuiet();
    }
    cmd.ClosePortChecked();
    const auto tr = [&hooks](const char *key) {
        return hooks.text ? hooks.text(QLatin1String(key)) : QString();
    };
    // With FTNNo_SetSuccTipType1 only msgSSC is shown; otherwise msgSRP follows it after CRLF.
    // start stays Written.
    outcome.message = page.env.has("FTNNo_SetSuccTipType1")
                          ? tr("msgSSC")
                          : tr("msgSSC") + QStringLiteral("\r\n") + tr("msgSRP");
    return outcome;
}
