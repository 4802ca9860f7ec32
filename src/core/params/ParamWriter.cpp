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

constexpr int DiscardBytes = 256;
constexpr int DiscardTries = 2;
constexpr int DiscardIntervalMs = 100;

QString L(const char *text)
{
    return QLatin1String(text);
}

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

QString ParamWriter::tr(const char *key) const
{
    return m_hooks.text ? m_hooks.text(L(key)) : QString();
}

void ParamWriter::log(const QString &line) const
{
    if (m_hooks.log)
        m_hooks.log(MaskSecrets(line));
}

bool ParamWriter::flagged(const char *control)
{
    const ParamRow *r = m_page.row(L(control));
    if (!r || r->flagName.isEmpty())
        return r != nullptr;
    const TTyp_RwFlag *f = m_page.flag(r->flagName);
    return f && f->checked;
}

ParamRow &ParamWriter::row(const char *control)
{
    return *m_page.row(L(control));
}

QString ParamWriter::code(const char *control, bool *found) const
{
    const ParamRow *r = m_page.row(L(control));
    bool inTable = false;
    const QString c = DisplayToCode(r->combo.currentText(), m_page.valueLists.value(L(control)), &inTable);
    if (found)
        *found = inTable && r->combo.index >= 0;
    return c;
}

void ParamWriter::setValue(const char *key, const QString &value, bool exact)
{
    log(QStringLiteral("setval ") + L(key) + QStringLiteral(" = ") + value);
    if (exact)
        m_cmd.SetValueExact(Quoted(QByteArray(key)), value);
    else
        m_cmd.SetValue(Quoted(QByteArray(key)), value);
}

void ParamWriter::keyByte(quint16 key, int value)
{
    log(QStringLiteral("setkey %1 byte = %2").arg(key).arg(value));
    bool ok = false;
    m_cmd.SetKeyByte(KindByte, ok, key, quint8(value));
}

void ParamWriter::keyWord(quint16 key, int value)
{
    log(QStringLiteral("setkey %1 word = %2").arg(key).arg(value));
    bool ok = false;
    m_cmd.SetKeyWord(KindWord, ok, key, quint16(value)); // negative values in two's complement
}

void ParamWriter::keyDword(quint16 key, quint32 value)
{
    log(QStringLiteral("setkey %1 dword = %2").arg(key).arg(value));
    bool ok = false;
    m_cmd.SetKeyDword(KindDword, ok, key, value);
}

void ParamWriter::keyText(quint16 key, const QString &value)
{
    log(QStringLiteral("setkey %1 text = ").arg(key) + value);
    bool ok = false;
    m_cmd.SetKeyText(KindText, ok, key, value, KeyTextLength);
}

void ParamWriter::keyBlock(quint16 key, const QByteArray &block)
{
    log(QStringLiteral("setkey %1 block = ").arg(key) + hexOf(block));
    bool ok = false;
    m_cmd.SetKeyBlock(KindBlock, ok, key, block);
}

void ParamWriter::number(const char *key, quint16 keyNo, int kind, const QString &value)
{
    if (text()) {
        setValue(key, value);
        return;
    }
    bool isNumber = false;
    const qlonglong n = value.trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        // Not a number: this one value cannot go out as a key frame; the others still do.
        log(QStringLiteral("not a number, not written: ") + L(key) + QStringLiteral(" = ") + value);
        return;
    }
    if (kind == KindByte)
        keyByte(keyNo, int(n));
    else if (kind == KindWord)
        keyWord(keyNo, int(n));
    else
        keyDword(keyNo, quint32(n));
}

void ParamWriter::action(const QByteArray &name)
{
    log(QStringLiteral("do ") + QString::fromLatin1(name));
    bool ok = false;
    m_cmd.KeyDoAction(KindWord, ok, false, name);
}

TDevPrt &ParamWriter::device()
{
    if (!m_device)
        m_device = PageDevice(m_cmd, m_page.env);
    return *m_device;
}

void ParamWriter::WriteGroups()
{
    const PageEnv &env = m_page.env;
    const bool keyParams = env.in("ModelGroupKeyParams");
    const bool reduced = env.in("ModelGroupReduced");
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
    const WireSecretScope secrets({CommandLayer::ToFrameBytes(page.row(QStringLiteral("txtWPWD"))->text),
                                   CommandLayer::ToFrameBytes(page.row(QStringLiteral("txtBTPWD"))->text)});
    const PortGuard port(cmd);
    if (!port.isOpen()) {
        outcome.start = WriteStart::PortFailed;
        return outcome;
    }
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, page.env.model);
    page.env.values.protocolGeneration = cmd.ProtocolGeneration;
    page.lists.setContext(page.env.values);
    if (cmd.ProtocolGeneration == 0) {
        outcome.start = WriteStart::NoAnswer;
        outcome.message = hooks.text ? hooks.text(QStringLiteral("FormDownloadFont_ErrIO")) : QString();
        return outcome;
    }
    ParamWriter(cmd, page, hooks).WriteGroups();
    if (page.env.has("FTNNo_CleanBufWhenSaveParaFinishStyle__01_IsY"))
        cmd.DrainInput();
    if (page.buttons.productionVisible && hooks.saveFactorySettings)
        hooks.saveFactorySettings(page);
    cmd.DoAction(Act::reset_printer);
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
    outcome.message = page.env.has("FTNNo_SetSuccTipType1")
                          ? tr("msgSSC")
                          : tr("msgSSC") + QStringLiteral("\r\n") + tr("msgSRP");
    return outcome;
}
