// The read worker's sequence and the per-item pattern shared by every group reader.
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

ParamReader::ParamReader(CommandLayer &cmd, ParamPage &page, ReadHooks hooks)
    : m_cmd(cmd), m_page(page), m_hooks(std::move(hooks))
{
}

QString ParamReader::tr(const char *key) const
{
    return m_hooks.text ? m_hooks.text(QLatin1String(key)) : QString();
}

void ParamReader::log(const QString &line) const
{
    if (m_hooks.log)
        m_hooks.log(line);
}

void ParamReader::step()
{
    ++m_progress;
    if (m_hooks.progress)
        m_hooks.progress(m_progress);
}

bool ParamReader::item(const QString &control, const std::function<bool()> &read, bool reportFailure)
{
    if (m_result.cancelled || (m_hooks.cancelled && m_hooks.cancelled())) {
        // No exchange after a cancel; the read ends with the port closed as usual.
        m_result.cancelled = true;
        m_groupOk = false;
        return false;
    }
    step();
    const bool ok = read();
    ParamRow *row = m_page.row(control);
    m_result.items.append(ReadItem{row ? row->tab : QString(), control, ok});
    if (!ok && reportFailure) {
        const QString caption = row && m_hooks.text ? m_hooks.text(row->labelKey) : QString();
        m_result.report += caption + tr("_Err_ReadData") + QStringLiteral("\r\n");
    }
    if (!ok)
        m_groupOk = false;
    return ok;
}

bool ParamReader::textValue(const char *key, QString &reply)
{
    int count = 0;
    reply = m_cmd.GetValue(Quoted(QByteArray(key)), count);
    return !reply.isEmpty() || count > 0;
}

bool ParamReader::keyByte(quint16 key, int &value)
{
    bool ok = false;
    quint8 byte = 0;
    const int count = m_cmd.GetKeyByte(KindByte, ok, false, key, byte);
    value = byte;
    return ok && count >= 1;
}

bool ParamReader::keyWord(quint16 key, int &value, bool isSigned)
{
    bool ok = false;
    const int count = m_cmd.GetKeyWord(KindWord, ok, false, key, value);
    if (isSigned && value >= 0x8000)
        value -= 0x10000;
    return ok && count >= 2;
}

bool ParamReader::keyDword(quint16 key, quint32 &value)
{
    bool ok = false;
    const int count = m_cmd.GetKeyDword(KindDword, ok, false, key, value);
    return ok && count >= 4;
}

bool ParamReader::keyText(quint16 key, int length, QString &text)
{
    bool ok = false;
    m_cmd.GetKeyText(KindText, ok, false, key, length, text);
    return ok;
}

bool ParamReader::keyBlock(quint16 key, int length, QByteArray &block)
{
    bool ok = false;
    const int count = m_cmd.GetKeyBlock(KindBlock, ok, false, key, length, block);
    return ok && count >= length;
}

bool ParamReader::number(const char *key, quint16 keyNo, int kind, QString &value, bool isSigned)
{
    if (m_page.env.textFrames())
        return textValue(key, value);
    int n = 0;
    bool ok = false;
    if (kind == KindByte)
        ok = keyByte(keyNo, n);
    else if (kind == KindWord)
        ok = keyWord(keyNo, n, isSigned);
    else {
        quint32 d = 0;
        ok = keyDword(keyNo, d);
        value = QString::number(d);
        return ok;
    }
    value = ok ? QString::number(n) : QString();
    return ok;
}

bool ParamReader::readDpi()
{
    QString reply;
    int count = 0;
    if (m_cmd.ProtocolGeneration == 1) {
        int dpi = 0;
        if (keyWord(253, dpi))
            reply = QString::number(dpi);
    } else if (m_page.env.in("ModelGroupKeyParams")) {
        reply = m_cmd.GetValueTwoChunks(Key::dpi, count);
    } else {
        reply = m_cmd.GetValue(Key::dpi, count);
    }
    reply = reply.trimmed();
    if (reply.isEmpty())
        return false;
    log(QStringLiteral("DPI(203dpi,300dpi):") + reply);
    m_result.dpi = reply;
    m_page.AdaptToResolution(reply);
    const ParamRow *dpiRow = m_page.row(QStringLiteral("cmbDpi"));
    m_result.items.append(ReadItem{dpiRow->tab, dpiRow->control, true});
    return true;
}

ReadResult ParamReader::Run()
{
    m_result = ReadResult();
    const PageEnv &env = m_page.env;
    m_result.portOpened = m_cmd.EnsurePortOpen();
    if (m_result.portOpened) {
        m_progress = 0;
        // A line that never goes quiet fails the read before its first question.
        m_result.dpiRead = m_cmd.DrainInput() && readDpi();
    }
    if (m_result.dpiRead) {
        bool ok = true;
        const bool reduced = env.in("ModelGroupReduced");
        const bool keyParams = env.in("ModelGroupKeyParams");
        if (!reduced)
            ok = readBasic() && ok;
        else
            ok = readCompact() && ok;
        if (!env.has("FTNNo_GetParaDpl_SupportStyle__02_IsN") && !keyParams && !reduced) {
            // In debug mode a DPL failure is shown by the reader and does not fail the read.
            ok = (readDpl() || env.debugMode) && ok;
        }
        if (!env.has("FTNNo_GetPara_Comm_SupportStyle__02_IsN") && !keyParams)
            ok = readRs232() && ok;
        if (!reduced)
            ok = readBluetooth() && ok;
        ok = readEthernet() && ok;
        ok = readWifi() && ok;
        if (!reduced) {
            ok = readZpl() && ok;
            ok = readCodePage() && ok;
        }
        m_result.ok = ok;
    }
    m_cmd.ClosePortQuiet();
    return m_result;
}
