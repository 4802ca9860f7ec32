// The ZPL, DPL, RS-232 and code-page writers.
#include "params/DynamicRows.h"
#include "params/ParamWriter.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

namespace
{

// Wraps a Latin-1 C string as a QString so it can be joined into log lines.
QString L(const char *text)
{
    return QLatin1String(text);
}

} // namespace

void ParamWriter::writeZpl()
{
    if (m_page.secondList)
        return; // a second-list printer has no ZPL settings
    // The print width goes out only on text-frame printers; an empty value, or one DisplayToDots
    // cannot turn from page units into dots, is not written.
    if (writing("txtZPrintWidth") && text()) {
        const QString shown = row("txtZPrintWidth").text.trimmed();
        if (!shown.isEmpty()) {
            if (const std::optional<QString> dots = DisplayToDots(shown, m_page.units))
                writeValue("txtZPrintWidth", *dots);
        }
    }
    // The prefixes go out as typed, with no conversion, and an empty text is written as well.
    for (const ControlName prefix : {ControlName("txtZControlPrefix"), ControlName("txtZFormatPrefix"),
                                     ControlName("txtZDelimiterChar")}) {
        if (writing(prefix))
            writeValue(prefix, row(prefix).text);
    }
}

void ParamWriter::writeDpl()
{
    if (m_page.secondList)
        return;
    bool found = false;
    // The control-code set is written only when code() finds a code for the current selection.
    if (writing("cmbDControlCodes")) {
        const QString c = code("cmbDControlCodes", &found);
        if (found)
            writeValue("cmbDControlCodes", c);
    }
    // The user codes go out after the control-code set and before the lengths.
    writeDynamicRows();
    for (const ControlName length :
         {ControlName("txtDLabelWidth"), ControlName("txtDColumnOffse"), ControlName("txtDRowOffset")}) {
        if (!writing(length))
            continue;
        const QString shown = row(length).text.trimmed();
        // Lengths that are empty, or that DisplayToDots cannot turn into dots, are skipped.
        const std::optional<QString> dots = DisplayToDots(shown, m_page.units);
        if (!shown.isEmpty() && dots)
            writeValue(length, *dots);
    }
}

// The user codes of the custom control-code set: upper-cased as the edit shows them;
// key-number printers take them as a decimal byte.
void ParamWriter::writeDynamicRows()
{
    for (const DynamicRowSpec &spec : DynamicRowSpecs()) {
        if (!m_page.env.has(spec.feature) || !writing(spec.row))
            continue;
        ParamRow &r = row(spec.row);
        // The upper-cased text is stored back into the row, so the page shows what was sent.
        r.text = r.text.toUpper();
        if (m_cmd.ProtocolGeneration != 1) {
            setValue(spec.key(), r.text);
            continue;
        }
        bool isNumber = false;
        // Parsed as a decimal integer: "13" is written as 13, while a hex-looking "1B" fails and
        // is only logged.
        const int value = r.text.trimmed().toInt(&isNumber);
        if (isNumber)
            keyByte(spec.keyNo(), value);
        else
            log(QStringLiteral("not a number, not written: ") + L(spec.key()) + QStringLiteral(" = ") +
                r.text);
    }
}

void ParamWriter::writeRs232()
{
    // Text-frame printers take the shown word; key-number printers the table's code.
    auto codeOrShown = [this](ControlName control) {
        const ParamRow &r = row(control);
        // No selection gives an empty value, which the loop below skips.
        if (r.combo.index < 0)
            return QString();
        // Controls without a value list send the shown text; those with one send the table's code,
        // or empty when none is found.
        if (!m_page.valueLists.contains(r.control))
            return r.combo.currentText();
        bool found = false;
        const QString c = code(control, &found);
        return found ? c : QString();
    };
    // The baud rate is always written as the shown text, never as a code.
    if (writing("cbbBaudRate") && row("cbbBaudRate").combo.index >= 0)
        writeValue("cbbBaudRate", row("cbbBaudRate").combo.currentText());
    // Without "FTNNo_DataBits", none of the other four serial settings is written.
    if (!m_page.env.has("FTNNo_DataBits"))
        return;
    for (const ControlName control : {ControlName("cbbDataBits"), ControlName("cbbParity"),
                                      ControlName("cmbFlowControl"), ControlName("cbbStopBits")}) {
        if (!writing(control))
            continue;
        const QString value = codeOrShown(control);
        if (!value.isEmpty())
            writeValue(control, value);
    }
}

void ParamWriter::writeCodePage()
{
    if (!writing("cmbCodepage"))
        return;
    bool found = false;
    const QString c = code("cmbCodepage", &found);
    // The code page is written only when a code is found for the selection.
    if (found)
        writeValue("cmbCodepage", c);
}
