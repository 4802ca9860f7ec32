// The basic and compact writers: the print settings of the first two tabs.
#include "params/ParamWriter.h"

#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"

namespace
{

// The printer names the TSPL language "tsc".
QString printerLanguageName(const QString &shown)
{
    // Only the exact text "TSPL" is renamed; "tspl" or any other name passes unchanged.
    return shown == QLatin1String("TSPL") ? QStringLiteral("tsc") : shown;
}

} // namespace

// Each setting is written only when writing() selects it, in this order. text() chooses text
// frames, where the shown text often goes, over key numbers, where the list code goes.
void ParamWriter::writeBasic()
{
    const PageEnv &env = m_page.env;
    const bool keyParams = env.in("ModelGroupKeyParams");
    bool found = false;
    QString c;

    if (writing("cmbRibbon")) {
        const QString shown = row("cmbRibbon").combo.currentText();
        c = code("cmbRibbon", &found);
        // In text mode an empty shown text writes nothing; in key mode a code that was not found
        // writes nothing.
        if (text() && !shown.isEmpty())
            writeValue("cmbRibbon", shown);
        else if (!text() && found)
            writeValue("cmbRibbon", c);
    }
    if (writing("cmbZPrintMode"))
        writePrintMode();
    if (writing("txtMaxiMumLen")) {
        const QString shown = row("txtMaxiMumLen").text.trimmed();
        if (!shown.isEmpty()) {
            // The shown length is turned into dots in the page's units; text that cannot be
            // converted is logged and skipped.
            if (const std::optional<QString> dots = DisplayToDots(shown, m_page.units))
                writeValue("txtMaxiMumLen", *dots);
            else
                log(QStringLiteral("not a length, not written: max_length = ") + shown);
        }
    }
    if (writing("txtTearOff") && !env.in("ModelGroupNoTearOffWrite")) {
        const QString shown = row("txtTearOff").text.trimmed();
        if (!shown.isEmpty())
            writeValue("txtTearOff", shown);
    }
    // Power-up and head-close actions mean nothing on continuous paper (code "0").
    const bool paperNotContinuous = code("cmbPaperSensor") != QLatin1String("0");
    for (const ControlName action : {ControlName("cmbZMediaPowerUp"), ControlName("cmbZHeadClose")}) {
        if (!writing(action))
            continue;
        c = code(action, &found);
        if (found && (text() || paperNotContinuous))
            writeValue(action, c);
    }
    if (writing("cmbProtocol")) {
        c = code("cmbProtocol", &found);
        if (found && text()) {
            const QString shown = row("cmbProtocol").combo.currentText();
            // The shown text, except that "AUTO*" (automatic chosen by default) goes as its code.
            const QString name = shown.startsWith(QLatin1String("AUTO")) ? c : shown;
            writeValue("cmbProtocol",
                       env.has("FTNNo_Zlj_Show2Print_UseIsN") ? name : printerLanguageName(name));
        } else if (found) {
            writeValue("cmbProtocol", c);
        }
    }
    if (writing("cmbPrintSpeed") && row("cmbPrintSpeed").combo.index >= 0)
        writeValue("cmbPrintSpeed", row("cmbPrintSpeed").combo.currentText());
    if (writing("txtDensity") && !row("txtDensity").text.trimmed().isEmpty())
        writeValue("txtDensity", row("txtDensity").text.trimmed());
    if (writing("cmbReprintAfterError") && row("cmbReprintAfterError").visible) {
        // Only generation-1 printers keep the reprint switch under its key number.
        c = code("cmbReprintAfterError", &found);
        const ParamSpec &reprint = ControlName("cmbReprintAfterError").spec();
        if (found && m_cmd.ProtocolGeneration == 1)
            keyByte(reprint.keyNo, c.toInt());
        else if (found)
            setValue(reprint.key, c);
    }
    if (writing("cmbHeatAdj") && !env.has("FTNNo_HeatAdj_SupportStyle__02_IsN") &&
        row("cmbHeatAdj").combo.index >= 0)
        writeValue("cmbHeatAdj", row("cmbHeatAdj").combo.currentText()); // text frames only
    const ParamSpec &sensor = ControlName("cmbSensorSelect").spec();
    // The paper sensor goes with key number 0. The sensor select goes with otherNo on
    // key-parameter models and keyNo otherwise, as the reader uses them.
    for (const auto &[control, keyNo] :
         {std::pair{ControlName("cmbPaperSensor"), quint16(0)},
          std::pair{ControlName("cmbSensorSelect"), keyParams ? sensor.otherNo : sensor.keyNo}}) {
        if (!writing(control))
            continue;
        c = code(control, &found);
        if (found)
            writeValue(control, c, keyNo);
    }
    if (writing("cmbBuzzerVolume") && (env.has("FTNNo_Wmqyl_Set") || keyParams)) {
        // Key-number printers keep a buzzer switch beside the volume.
        const int index = row("cmbBuzzerVolume").combo.index;
        const ParamSpec &buzzer = ControlName("cmbBuzzerVolume").spec();
        // Text mode sends the index as text. Key mode writes the switch byte, 0 for the first item
        // and 1 otherwise, then the volume, so index 2 writes 1 then 2.
        if (index >= 0 && text()) {
            setValue(buzzer.key, QString::number(index));
        } else if (index >= 0) {
            keyByte(buzzer.otherNo, index == 0 ? 0 : 1);
            keyByte(buzzer.keyNo, index);
        }
    }
}

// Text mode sends the code; key-number models split the mode over bytes, and models in neither
// group get no print-mode write here.
void ParamWriter::writePrintMode()
{
    const PageEnv &env = m_page.env;
    bool found = false;
    const QString c = code("cmbZPrintMode", &found);
    if (text()) {
        if (found)
            writeValue("cmbZPrintMode", c);
        return;
    }
    if (env.in("ModelGroupVersionProbe")) {
        if (!found)
            return;
        // The rotary cutter is the cutter mode with its second byte set.
        const bool rotary = c == QLatin1String("5");
        // Code "5" writes 1 and 1; code "3" writes 3 and 0.
        keyByte(KeyNo::PrintMode, rotary ? 1 : c.toInt());
        keyByte(KeyNo::PrintModeSecond, rotary ? 1 : 0);
    } else if (env.in("ModelGroupKeyParams")) {
        const QString shown = row("cmbZPrintMode").combo.currentText();
        const bool rotary = found && c == QLatin1String("5");
        // The cutter byte follows the shown text, so it is written even when no code was found.
        // Peel is set only without the cutter, and code "5" writes 1, 0, 1.
        const int cutter = (shown == tr("cmbAction4") || rotary) ? 1 : 0;
        const int peel = (cutter == 0 && shown == tr("cmbAction3")) ? 1 : 0;
        keyByte(KeyNo::PrintModeA, cutter);
        keyByte(KeyNo::PrintModeB, peel);
        keyByte(KeyNo::PrintModeC, rotary ? 1 : 0);
    }
}

// Only generation-1 printers get the compact settings. Combos go by code when it is found, and
// text boxes go by their trimmed text when it is not empty.
void ParamWriter::writeCompact()
{
    if (m_cmd.ProtocolGeneration != 1)
        return;
    bool found = false;
    for (const ControlName control : {ControlName("cmbPrintMode"), ControlName("cmbRiband")}) {
        const QString c = code(control, &found);
        if (writing(control) && found)
            writeValue(control, c);
    }
    for (const ControlName control :
         {ControlName("txtl2Density"), ControlName("txt2BuzzerVolume"), ControlName("txt2HorizontalOffset"),
          ControlName("txt2VerticalOffset")}) {
        if (writing(control) && !row(control).text.trimmed().isEmpty())
            writeValue(control, row(control).text.trimmed());
    }
}
