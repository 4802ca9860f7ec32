// The DPL, RS-232, ZPL and code-page readers.
#include "params/DynamicRows.h"
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

#include <functional>

namespace
{

// Text printers keep the words they were sent in lower case ("none" for "None").
void selectIgnoringCase(ComboModel &combo, const QString &text)
{
    for (int i = 0; i < combo.items.size(); ++i) {
        if (combo.items.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            combo.index = i;
            return;
        }
    }
}

} // namespace

bool ParamReader::readDpl()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    if (page.secondList)
        return true; // a second-list printer has no DPL settings
    const bool debug = page.env.debugMode;
    // In debug mode a failed DPL item shows what came back and adds no report line.
    auto logged = [&](ControlName control, const QString &tag, const std::function<bool()> &read) {
        log(tag + QStringLiteral("读取-begin"));
        const bool ok = item(control, read, !debug);
        log(tag + (ok ? QStringLiteral("读取-end..") : QStringLiteral("读取失败！")));
    };
    auto length = [&](ControlName control) {
        return [this, control, debug] {
            QString v;
            const bool read = readValue(control, v);
            if (read || debug)
                show(control, v);
            return read;
        };
    };
    logged("txtDLabelWidth", QStringLiteral("[纸张宽度]"), [this, width = length("txtDLabelWidth")] {
        const bool read = width();
        if (!read)
            m_failureLine = tr("Lang_ReadPaperWidthFail"); // the paper width has its own failure text
        return read;
    });
    logged("cmbDControlCodes", QStringLiteral("[控制符号]"), [this] {
        QString v;
        if (!readValue("cmbDControlCodes", v))
            return false;
        show("cmbDControlCodes", v);
        return true;
    });

    int counted = 0;
    if (ReadDynamicRows(m_cmd, page, [this] { step(); }, counted))
        page.RelayDplRows();
    else
        m_groupOk = false;

    logged("txtDColumnOffse", QStringLiteral("[栏偏移量]"), length("txtDColumnOffse"));
    logged("txtDRowOffset", QStringLiteral("[行偏移量]"), length("txtDRowOffset"));
    return m_groupOk;
}

// Text printers answer the serial choices in words, key-number printers by the
// value lists' codes; the stop bits are asked once, without the retry.
bool ParamReader::readSerialChoice(ControlName control, bool once)
{
    return item(control, [&] {
        const bool text = m_page.env.textFrames();
        ParamRow *row = m_page.row(control);
        QString v;
        if (text && once) {
            v = CommandLayer::WithoutLineEnd(m_cmd.GetValueOnce(Quoted(control.spec().key)));
            if (v.isEmpty())
                return false;
        } else if (!readValue(control, v)) {
            return false;
        }
        if (m_page.valueLists.contains(row->control) && !text)
            m_page.SelectByCode(row->control, v.trimmed());
        else if (!SelectComboByText(&row->combo, v.trimmed()) &&
                 !m_page.SelectByCode(row->control, v.trimmed(), CodeCase::IgnoreCase))
            selectIgnoringCase(row->combo, v.trimmed());
        return true;
    });
}

bool ParamReader::readRs232()
{
    m_groupOk = true;
    if (m_page.env.has("FTNNo_Port_ComType1__N"))
        return true;
    readRow("cbbBaudRate");
    readRow("cbbDataBits");
    readSerialChoice("cbbParity", false);
    readSerialChoice("cmbFlowControl", false);
    readSerialChoice("cbbStopBits", true);
    return m_groupOk;
}

bool ParamReader::readZpl()
{
    m_groupOk = true;
    const PageEnv &env = m_page.env;
    if (env.has("FTNNo_GetParaOfZpl_SupportStyle__02_IsN") || env.in("ModelGroupKeyParams"))
        return true;
    if (env.textFrames())
        readRow("txtZPrintWidth"); // text printers only: it has no key number
    readRow("txtZControlPrefix");
    readRow("txtZFormatPrefix");
    readRow("txtZDelimiterChar");
    return m_groupOk;
}

bool ParamReader::readCodePage()
{
    m_groupOk = true;
    readRow("cmbCodepage");
    return m_groupOk;
}
