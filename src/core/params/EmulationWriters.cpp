// The ZPL, DPL, RS-232 and code-page writers.
#include "params/DynamicRows.h"
#include "params/ParamWriter.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

} // namespace

void ParamWriter::writeZpl()
{
    if (m_page.secondList)
        return; // a second-list printer has no ZPL settings
    if (flagged("txtZPrintWidth") && text()) {
        const QString shown = row("txtZPrintWidth").text.trimmed();
        if (!shown.isEmpty()) {
            if (const std::optional<QString> dots = DisplayToDots(shown, m_page.units))
                setValue("print_width", *dots);
        }
    }
    struct Prefix {
        const char *control, *key;
        quint16 keyNo;
    };
    for (const Prefix &p : {Prefix{"txtZControlPrefix", "control_prefix", 317},
                            Prefix{"txtZFormatPrefix", "format_prefix", 318},
                            Prefix{"txtZDelimiterChar", "delimiter_char", 319}}) {
        if (!flagged(p.control))
            continue;
        if (text())
            setValue(p.key, row(p.control).text);
        else
            keyText(p.keyNo, row(p.control).text);
    }
}

void ParamWriter::writeDpl()
{
    if (m_page.secondList)
        return;
    bool found = false;
    if (flagged("cmbDControlCodes")) {
        const QString c = code("cmbDControlCodes", &found);
        if (found)
            number("control_codes", 325, KindByte, c);
    }
    writeDynamicRows();
    struct Length {
        const char *control, *key;
        quint16 keyNo;
    };
    for (const Length &l :
         {Length{"txtDLabelWidth", "label_width", 204}, Length{"txtDColumnOffse", "column_offset", 316},
          Length{"txtDRowOffset", "row_offset", 315}}) {
        if (!flagged(l.control))
            continue;
        const QString shown = row(l.control).text.trimmed();
        const std::optional<QString> dots = DisplayToDots(shown, m_page.units);
        if (!shown.isEmpty() && dots)
            number(l.key, l.keyNo, KindWord, *dots);
    }
}

// The user codes of the custom control-code set: upper-cased as the edit shows them;
// key-number printers take them as a decimal byte.
void ParamWriter::writeDynamicRows()
{
    for (const DynamicRowSpec &spec : DynamicRowSpecs()) {
        if (!m_page.env.has(spec.feature))
            continue;
        ParamRow &r = row(spec.id);
        r.text = r.text.toUpper();
        if (m_cmd.ProtocolGeneration != 1) {
            setValue(spec.key, r.text);
            continue;
        }
        bool isNumber = false;
        const int value = r.text.trimmed().toInt(&isNumber);
        if (isNumber)
            keyByte(spec.keyNo, value);
        else
            log(QStringLiteral("not a number, not written: ") + L(spec.key) + QStringLiteral(" = ") + r.text);
    }
}

void ParamWriter::writeRs232()
{
    // Text-frame printers take the shown word; key-number printers the table's code.
    auto codeOrShown = [this](const char *control) {
        const ParamRow &r = row(control);
        if (r.combo.index < 0)
            return QString();
        if (!m_page.valueLists.contains(L(control)))
            return r.combo.currentText();
        bool found = false;
        const QString c = code(control, &found);
        return found ? c : QString();
    };
    if (flagged("cbbBaudRate") && row("cbbBaudRate").combo.index >= 0)
        number("com_baud", 108, KindDword, row("cbbBaudRate").combo.currentText());
    if (!m_page.env.has("FTNNo_DataBits"))
        return;
    struct Item {
        const char *control, *key;
        quint16 keyNo;
    };
    for (const Item &i :
         {Item{"cbbDataBits", "com_wordlength", 111}, Item{"cbbParity", "com_parity", 109},
          Item{"cmbFlowControl", "com_flow", 112}, Item{"cbbStopBits", "com_stopbits", 110}}) {
        if (!flagged(i.control))
            continue;
        const QString value = codeOrShown(i.control);
        if (!value.isEmpty())
            number(i.key, i.keyNo, KindByte, value);
    }
}

void ParamWriter::writeCodePage()
{
    if (!row("cmbCodepage").visible)
        return;
    bool found = false;
    const QString c = code("cmbCodepage", &found);
    if (found)
        number("code_page", 322, KindWord, c);
}
