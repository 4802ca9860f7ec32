// The read worker's sequence and the per-item pattern shared by every group reader.
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

ParamReader::ParamReader(CommandLayer &cmd, ParamPage &page, ReadHooks hooks)
    : m_cmd(cmd), m_page(page), m_hooks(std::move(hooks))
{
}

// Without a text hook every key gives an empty text, so a report line then holds only the parts
// joined to it.
QString ParamReader::tr(const char *key) const
{
    return m_hooks.text ? m_hooks.text(QLatin1String(key)) : QString();
}

void ParamReader::log(const QString &line) const
{
    if (m_hooks.log)
        m_hooks.log(line);
}

// Counts one unit and reports the running total; Run sets the count back to 0 only once the port
// has opened.
void ParamReader::step()
{
    ++m_progress;
    if (m_hooks.progress)
        m_hooks.progress(m_progress);
}

// Checks for a cancel before anything else: once the result or the hook says cancelled, this item
// and every later one returns false without a step, a read or a ReadItem. Otherwise it counts,
// reads, marks the row and appends the item in reading order. A failure adds the reader's own
// failure line if one was set, else caption plus read-error text, each ended by CR LF.
bool ParamReader::item(ControlName control, const std::function<bool()> &read, bool reportFailure)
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
    row->readOk = ok;
    m_result.items.append(ReadItem{row->tab, row->control, ok});
    if (!ok && reportFailure) {
        // labelKey is a QString, so the hook is called directly instead of through tr, which takes
        // a char pointer.
        const QString caption = m_hooks.text ? m_hooks.text(row->labelKey) : QString();
        m_result.report += (m_failureLine.isEmpty() ? caption + tr("_Err_ReadData") : m_failureLine) +
                           QStringLiteral("\r\n");
    }
    // Cleared after every item, so a failure line set by one reader never reaches the next item's
    // report.
    m_failureLine.clear();
    if (!ok)
        m_groupOk = false;
    return ok;
}

bool ParamReader::readRow(ControlName control, quint16 keyNo)
{
    // The lambda captures by reference; item calls it before returning, while control is still
    // alive.
    return item(control, [&] {
        QString value;
        if (!readValue(control, value, keyNo))
            return false;
        show(control, value);
        return true;
    });
}

bool ParamReader::readValue(ControlName control, QString &value, quint16 keyNo)
{
    const ParamSpec &spec = control.spec();
    // Text frames, or a row with no key-number kind, ask the getval text key; cmbHeatAdj has kind
    // None, so it is always read by its text key.
    if (m_page.env.textFrames() || spec.kind == ValueKind::None)
        return textValue(spec.key, value);
    // A non-zero keyNo replaces the table's number, e.g. 122 instead of 124 for txtWName in
    // access-point mode.
    const quint16 number = keyNo ? keyNo : spec.keyNo;
    int n = 0;
    bool ok = false;
    switch (spec.kind) {
    case ValueKind::Byte:
        ok = keyByte(number, n);
        break;
    case ValueKind::Word:
    case ValueKind::SignedWord:
        ok = keyWord(number, n, spec.kind == ValueKind::SignedWord);
        break;
    // An unsigned 32-bit value can exceed int, so it is turned into text here and returned at
    // once; the text is set even when ok is false.
    case ValueKind::Dword: {
        quint32 d = 0;
        ok = keyDword(number, d);
        value = QString::number(d);
        return ok;
    }
    case ValueKind::Text:
        return keyText(number, spec.length, value);
    case ValueKind::Block:
    case ValueKind::None:
        return false; // blocks are addresses: readAddress and readMac
    }
    // After a byte or word read the text is empty on failure.
    value = ok ? QString::number(n) : QString();
    return ok;
}

void ParamReader::show(ControlName control, const QString &value)
{
    ParamRow *row = m_page.row(control);
    // Code picks the value list's code ignoring case, Item picks the combo item with the same
    // text, Length turns dots into the page's unit. Plain is left untrimmed, so a value that is a
    // space stays a space.
    switch (control.spec().conversion) {
    case Conversion::Code:
        m_page.SelectByCode(row->control, value.trimmed(), CodeCase::IgnoreCase);
        break;
    case Conversion::Item:
        SelectComboByText(&row->combo, value.trimmed());
        break;
    case Conversion::Number:
        row->text = value.trimmed();
        break;
    case Conversion::Length:
        row->text = DotsToDisplay(value, m_page.units);
        break;
    case Conversion::Plain:
        row->text = value;
        break;
    case Conversion::None:
    case Conversion::Address:
    case Conversion::Mac:
    case Conversion::Device:
        break; // read by their own functions
    }
}

bool ParamReader::textValue(const char *key, QString &reply)
{
    int count = 0;
    reply = CommandLayer::WithoutLineEnd(m_cmd.GetValue(Quoted(QByteArray(key)), count));
    // A reply that is only a line end still counts as an answer: count is above 0, and the value
    // is empty.
    return !reply.isEmpty() || count > 0;
}

bool ParamReader::keyByte(quint16 key, int &value)
{
    bool ok = false;
    quint8 byte = 0;
    const int count = m_cmd.GetKeyByte(KindByte, ok, false, key, byte);
    value = byte;
    // A read succeeds only when the layer reports ok and at least one byte arrived; words, double
    // words and blocks need 2, 4 and length bytes.
    return ok && count >= 1;
}

bool ParamReader::keyWord(quint16 key, int &value, bool isSigned)
{
    bool ok = false;
    const int count = m_cmd.GetKeyWord(KindWord, ok, false, key, value);
    // Two's complement by hand, e.g. 0xFFF6 = 65526 becomes 65526 - 65536 = -10 for the tear-off
    // and offset rows.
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

// Reads the resolution without item(): no cancel check, no progress step, and on failure no
// ReadItem and no report line, because Run then reads nothing else. Generation 1 asks the key
// number as a word, key-parameter models ask the text key in two chunks, the rest ask the text key
// once.
bool ParamReader::readDpi()
{
    QString reply;
    int count = 0;
    const ParamSpec &dpiSpec = ControlName("cmbDpi").spec();
    if (m_cmd.ProtocolGeneration == 1) {
        int dpi = 0;
        if (keyWord(dpiSpec.keyNo, dpi))
            reply = QString::number(dpi);
    } else if (m_page.env.in("ModelGroupKeyParams")) {
        reply = m_cmd.GetValueTwoChunks(Quoted(dpiSpec.key), count);
    } else {
        reply = m_cmd.GetValue(Quoted(dpiSpec.key), count);
    }
    reply = reply.trimmed();
    if (reply.isEmpty())
        return false;
    log(QStringLiteral("DPI(203dpi,300dpi):") + reply);
    m_result.dpi = reply;
    // Must come before any Length row is shown: it sets the page's dpi, which DotsToDisplay uses,
    // and refills the speed choices.
    m_page.AdaptToResolution(reply);
    ParamRow *dpiRow = m_page.row("cmbDpi");
    dpiRow->readOk = true;
    m_result.items.append(ReadItem{dpiRow->tab, dpiRow->control, true});
    return true;
}

// A failed drain or resolution read leaves dpiRead false, so no group is read and ok stays false.
// Each group is written as readX() && ok, so the call runs first and one failed group never skips
// the later ones.
ReadResult ParamReader::Run()
{
    m_result = ReadResult();
    m_page.ForgetValueSources(); // the rows this read brings are the printer's values now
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
        // The DPL group is skipped for key-parameter models, reduced models and models with this
        // flag.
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
    // Reached on every path, including when the port never opened.
    m_cmd.ClosePortQuiet();
    return m_result;
}
