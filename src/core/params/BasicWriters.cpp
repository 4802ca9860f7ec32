// The basic and compact writers: the print settings of the first two tabs.
#include "params/ParamWriter.h"

#include "protocol/CommandLayer.h"

namespace
{

// The printer names the TSPL language "tsc".
QString printerLanguageName(const QString &shown)
{
    return shown == QLatin1String("TSPL") ? QStringLiteral("tsc") : shown;
}

} // namespace

void ParamWriter::writeBasic()
{
    const PageEnv &env = m_page.env;
    const bool keyParams = env.in("ModelGroupKeyParams");
    bool found = false;
    QString c;

    if (flagged("cmbRibbon")) {
        const QString shown = row("cmbRibbon").combo.currentText();
        c = code("cmbRibbon", &found);
        if (text() && !shown.isEmpty())
            setValue("sw_ribbon", shown);
        else if (!text() && found)
            keyByte(313, c.toInt());
    }
    if (flagged("cmbZPrintMode"))
        writePrintMode();
    if (flagged("txtMaxiMumLen")) {
        const QString shown = row("txtMaxiMumLen").text.trimmed();
        if (!shown.isEmpty()) {
            if (const std::optional<QString> dots = DisplayToDots(shown, m_page.units))
                number("max_length", 210, KindWord, *dots);
            else
                log(QStringLiteral("not a length, not written: max_length = ") + shown);
        }
    }
    if (flagged("txtTearOff") && !env.in("ModelGroupNoTearOffWrite")) {
        const QString shown = row("txtTearOff").text.trimmed();
        if (!shown.isEmpty())
            number("tear_off", 208, KindWord, shown);
    }
    // Power-up and head-close actions mean nothing on continuous paper (code "0").
    const bool paperNotContinuous = code("cmbPaperSensor") != QLatin1String("0");
    struct Action {
        const char *control, *key;
        quint16 keyNo;
    };
    for (const Action &a :
         {Action{"cmbZMediaPowerUp", "media_power_up", 209}, Action{"cmbZHeadClose", "head_close", 241}}) {
        if (!flagged(a.control))
            continue;
        c = code(a.control, &found);
        if (found && text())
            setValue(a.key, c);
        else if (found && paperNotContinuous)
            keyByte(a.keyNo, c.toInt());
    }
    if (flagged("cmbProtocol")) {
        c = code("cmbProtocol", &found);
        if (found && text()) {
            const QString shown = row("cmbProtocol").combo.currentText();
            // The shown text, except that "AUTO*" (automatic chosen by default) goes as its code.
            const QString name = shown.startsWith(QLatin1String("AUTO")) ? c : shown;
            setValue("ppl", env.has("FTNNo_Zlj_Show2Print_UseIsN") ? name : printerLanguageName(name));
        } else if (found) {
            keyByte(312, c.toInt());
        }
    }
    if (flagged("cmbPrintSpeed") && row("cmbPrintSpeed").combo.index >= 0)
        number("speed", 202, KindWord, row("cmbPrintSpeed").combo.currentText());
    if (flagged("txtDensity") && !row("txtDensity").text.trimmed().isEmpty())
        number("density", 203, KindByte, row("txtDensity").text.trimmed());
    if (flagged("cmbReprintAfterError") && row("cmbReprintAfterError").visible) {
        c = code("cmbReprintAfterError", &found);
        if (found && m_cmd.ProtocolGeneration == 1)
            keyByte(236, c.toInt());
        else if (found)
            setValue("reprint_after_error", c);
    }
    if (flagged("cmbHeatAdj") && !env.has("FTNNo_HeatAdj_SupportStyle__02_IsN") &&
        row("cmbHeatAdj").combo.index >= 0)
        setValue("heat_adj", row("cmbHeatAdj").combo.currentText()); // text frames only
    struct Coded {
        const char *control, *key;
        quint16 keyNo;
    };
    for (const Coded &p : {Coded{"cmbPaperSensor", "media_sensor", 206},
                           Coded{"cmbSensorSelect", "sensor_select", quint16(keyParams ? 434 : 242)}}) {
        if (!flagged(p.control))
            continue;
        c = code(p.control, &found);
        if (found)
            number(p.key, p.keyNo, KindByte, c);
    }
    if (flagged("cmbBuzzerVolume") && (env.has("FTNNo_Wmqyl_Set") || keyParams)) {
        const int index = row("cmbBuzzerVolume").combo.index;
        if (index >= 0 && text()) {
            setValue("buzzer", QString::number(index));
        } else if (index >= 0) {
            keyByte(403, index == 0 ? 0 : 1);
            keyByte(404, index);
        }
    }
}

void ParamWriter::writePrintMode()
{
    const PageEnv &env = m_page.env;
    bool found = false;
    const QString c = code("cmbZPrintMode", &found);
    if (text()) {
        if (found)
            setValue("print_mode", c);
        return;
    }
    if (env.in("ModelGroupVersionProbe")) {
        if (!found)
            return;
        // The rotary cutter is the cutter mode with its second byte set.
        const bool rotary = c == QLatin1String("5");
        keyByte(256, rotary ? 1 : c.toInt());
        keyByte(262, rotary ? 1 : 0);
    } else if (env.in("ModelGroupKeyParams")) {
        const QString shown = row("cmbZPrintMode").combo.currentText();
        const bool rotary = found && c == QLatin1String("5");
        const int cutter = (shown == tr("cmbAction4") || rotary) ? 1 : 0;
        const int peel = (cutter == 0 && shown == tr("cmbAction3")) ? 1 : 0;
        keyByte(213, cutter);
        keyByte(410, peel);
        keyByte(434, rotary ? 1 : 0);
    }
}

void ParamWriter::writeCompact()
{
    if (m_cmd.ProtocolGeneration != 1)
        return;
    bool found = false;
    for (const auto &[control, keyNo] : {std::pair{"cmbPrintMode", 313}, std::pair{"cmbRiband", 444}}) {
        const QString c = code(control, &found);
        if (flagged(control) && found)
            keyByte(quint16(keyNo), c.toInt());
    }
    struct Number {
        const char *control;
        quint16 keyNo;
        int kind;
    };
    for (const Number &n :
         {Number{"txtl2Density", 203, KindByte}, Number{"txt2BuzzerVolume", 404, KindByte},
          Number{"txt2HorizontalOffset", 316, KindWord}, Number{"txt2VerticalOffset", 315, KindWord}}) {
        if (flagged(n.control) && !row(n.control).text.trimmed().isEmpty())
            number("", n.keyNo, n.kind, row(n.control).text.trimmed());
    }
}
