// The DPL, RS-232, ZPL and code-page readers.
#include "params/DynamicRows.h"
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

namespace {

QString L(const char *text)
{
    return QLatin1String(text);
}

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
    auto lengthItem = [&](const char *control, const char *key, quint16 keyNo, bool isSigned,
                          const QString &tag) {
        log(tag + QStringLiteral("读取-begin"));
        const bool ok = item(L(control), [&] {
            QString v;
            const bool read = number(key, keyNo, KindWord, v, isSigned);
            if (read || debug)
                page.row(L(control))->text = DotsToDisplay(v, page.units);
            return read;
        }, !debug);
        log(tag + (ok ? QStringLiteral("读取-end..") : QStringLiteral("读取失败！")));
        return ok;
    };
    lengthItem("txtDLabelWidth", "label_width", 204, false, QStringLiteral("[纸张宽度]"));

    log(QStringLiteral("[控制符号]读取-begin"));
    const bool codes = item(L("cmbDControlCodes"), [&] {
        QString v;
        if (!number("control_codes", 325, KindByte, v))
            return false;
        page.SelectByCode(L("cmbDControlCodes"), v.trimmed(), CodeCase::IgnoreCase);
        return true;
    }, !debug);
    log(QStringLiteral("[控制符号]") + (codes ? QStringLiteral("读取-end..") : QStringLiteral("读取失败！")));

    int counted = 0;
    if (ReadDynamicRows(m_cmd, page, [this] { step(); }, counted))
        page.RelayDplRows();
    else
        m_groupOk = false;

    lengthItem("txtDColumnOffse", "column_offset", 316, true, QStringLiteral("[栏偏移量]"));
    lengthItem("txtDRowOffset", "row_offset", 315, true, QStringLiteral("[行偏移量]"));
    return m_groupOk;
}

bool ParamReader::readRs232()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    if (env.has("FTNNo_Port_ComType1__N"))
        return true;
    const bool text = env.textFrames();
    auto byText = [&](const char *control, const char *key, quint16 keyNo, int kind) {
        item(L(control), [&] {
            QString v;
            if (!number(key, keyNo, kind, v))
                return false;
            SelectComboByText(&page.row(L(control))->combo, v.trimmed());
            return true;
        });
    };
    byText("cbbBaudRate", "com_baud", 108, KindDword);
    byText("cbbDataBits", "com_wordlength", 111, KindByte);
    auto byTableOrText = [&](const char *control, const char *key, quint16 keyNo, bool once) {
        item(L(control), [&] {
            QString v;
            if (text && once) {
                v = m_cmd.GetValueOnce(Quoted(QByteArray(key)));
                if (v.isEmpty())
                    return false;
            } else if (!number(key, keyNo, KindByte, v)) {
                return false;
            }
            if (page.valueLists.contains(L(control)) && !text)
                page.SelectByCode(L(control), v.trimmed());
            else if (!SelectComboByText(&page.row(L(control))->combo, v.trimmed()) &&
                     !page.SelectByCode(L(control), v.trimmed(), CodeCase::IgnoreCase))
                selectIgnoringCase(page.row(L(control))->combo, v.trimmed());
            return true;
        });
    };
    byTableOrText("cbbParity", "com_parity", 109, false);
    byTableOrText("cmbFlowControl", "com_flow", 112, false);
    byTableOrText("cbbStopBits", "com_stopbits", 110, true);
    return m_groupOk;
}

bool ParamReader::readZpl()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    if (env.has("FTNNo_GetParaOfZpl_SupportStyle__02_IsN") || env.in("ModelGroupKeyParams"))
        return true;
    if (env.textFrames()) {
        item(L("txtZPrintWidth"), [&] {
            QString v;
            if (!textValue("print_width", v))
                return false;
            page.row(L("txtZPrintWidth"))->text = DotsToDisplay(v, page.units);
            return true;
        });
    }
    struct PrefixItem {
        const char *control, *key;
        quint16 keyNo;
    };
    const PrefixItem prefixes[] = {
        {"txtZControlPrefix", "control_prefix", 317},
        {"txtZFormatPrefix", "format_prefix", 318},
        {"txtZDelimiterChar", "delimiter_char", 319},
    };
    for (const PrefixItem &p : prefixes) {
        item(L(p.control), [&] {
            QString v;
            const bool ok = env.textFrames() ? textValue(p.key, v) : keyText(p.keyNo, 1, v);
            if (ok)
                page.row(L(p.control))->text = v;
            return ok;
        });
    }
    return m_groupOk;
}

bool ParamReader::readCodePage()
{
    m_groupOk = true;
    item(L("cmbCodepage"), [&] {
        QString v;
        if (!number("code_page", 322, KindWord, v))
            return false;
        m_page.SelectByCode(L("cmbCodepage"), v.trimmed());
        return true;
    });
    return m_groupOk;
}
