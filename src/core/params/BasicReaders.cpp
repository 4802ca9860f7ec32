// The basic and compact readers: the print settings of the first two tabs. Keys and
// key numbers come from the parameter table; the items named below are the ones the
// printer answers in a way of their own.
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"

namespace {

QString L(const char *text)
{
    return QLatin1String(text);
}

} // namespace

bool ParamReader::readBasic()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    const bool keyParams = env.in("ModelGroupKeyParams");

    readRibbon();
    readPrintMode();
    readRow("txtMaxiMumLen");
    if (!env.has("FTNNo_TearOff_NotVisible"))
        readRow("txtTearOff");
    const ParamSpec &sensor = ControlName("cmbSensorSelect").spec();
    readRow("cmbSensorSelect", keyParams ? sensor.otherNo : sensor.keyNo);
    readRow("cmbZMediaPowerUp");
    readRow("cmbZHeadClose");
    readPrinterLanguage();
    if (env.has("FTNNo_Wmqyl") || keyParams)
        readBuzzer();
    readSpeed();
    readRow("txtDensity");
    item("cmbPaperSensor", [&] {
        QString v;
        if (!readValue("cmbPaperSensor", v))
            return false;
        show("cmbPaperSensor", v);
        page.PaperTypeReaction(true);
        return true;
    });
    if (page.row("cmbReprintAfterError")->visible)
        readReprintAfterError();
    if (!env.has("FTNNo_HeatAdj_SupportStyle__02_IsN"))
        readHeatAdjustment();
    return m_groupOk;
}

// Key-number printers keep the ribbon as a byte that is 0 for off and anything else for on.
bool ParamReader::readRibbon()
{
    return item("cmbRibbon", [&] {
        const ParamSpec &spec = ControlName("cmbRibbon").spec();
        QString v;
        if (m_page.env.textFrames()) {
            if (!textValue(spec.key, v))
                return false;
        } else {
            int b = 0;
            if (!keyByte(spec.keyNo, b))
                return false;
            v = b == 0 ? L("0") : L("1");
        }
        show("cmbRibbon", v);
        return true;
    });
}

// The print mode is spread over several bytes on key-number printers: a rotary cutter
// is the cutter with a second byte set; the key-parameter models keep cutter and peeler
// apart.
bool ParamReader::readPrintMode()
{
    return item("cmbZPrintMode", [&] {
        const PageEnv &env = m_page.env;
        QString v;
        if (env.textFrames()) {
            if (!textValue(ControlName("cmbZPrintMode").spec().key, v))
                return false;
        } else {
            int mode = 0;
            if (env.in("ModelGroupVersionProbe")) {
                if (!keyByte(KeyNo::PrintMode, mode))
                    return false;
                int rotary = 0;
                if (mode == 1 && keyByte(KeyNo::PrintModeSecond, rotary) && rotary == 1)
                    mode = 5;
            } else if (env.in("ModelGroupKeyParams")) {
                int cutter = 0, peel = 0, unused = 0;
                if (!keyByte(KeyNo::PrintModeA, cutter) || !keyByte(KeyNo::PrintModeB, peel))
                    return false;
                if (cutter == 1)
                    keyByte(KeyNo::PrintModeC, unused);
                mode = cutter == 1 ? 1 : peel == 1 ? 3 : 2;
            } else if (!keyByte(KeyNo::PrintMode, mode)) {
                return false;
            }
            v = QString::number(mode);
        }
        show("cmbZPrintMode", v);
        return true;
    });
}

// The printer calls TSPL "TSC"; an unknown language shows the table's default.
bool ParamReader::readPrinterLanguage()
{
    return item("cmbProtocol", [&] {
        QString v;
        if (!readValue("cmbProtocol", v))
            return false;
        v = v.trimmed();
        if (!m_page.env.has("FTNNo_Zlj_Show2Print_UseIsN") && v.compare(L("TSC"), Qt::CaseInsensitive) == 0)
            v = L("TSPL");
        if (!m_page.SelectByCode(L("cmbProtocol"), v, CodeCase::IgnoreCase)) {
            ParamRow *r = m_page.row("cmbProtocol");
            if (!r->combo.items.isEmpty())
                r->combo.index = 0;
        }
        m_page.SetDensityRange();
        return true;
    });
}

// The key-parameter models keep a buzzer switch beside the volume; their box shows
// its first item.
bool ParamReader::readBuzzer()
{
    return item("cmbBuzzerVolume", [&] {
        ParamRow *r = m_page.row("cmbBuzzerVolume");
        const ParamSpec &spec = ControlName("cmbBuzzerVolume").spec();
        if (m_page.env.in("ModelGroupKeyParams")) {
            int on = 0, volume = 0;
            if (!keyByte(spec.otherNo, on) || !keyByte(spec.keyNo, volume))
                return false;
            r->combo.index = r->combo.items.isEmpty() ? -1 : 0;
            return true;
        }
        QString v;
        if (!readValue("cmbBuzzerVolume", v))
            return false;
        bool isNumber = false;
        const int index = v.trimmed().toInt(&isNumber);
        if (isNumber && index >= 0 && index < r->combo.items.size())
            r->combo.index = index;
        return true;
    });
}

// A speed the list does not offer shows the first speed.
bool ParamReader::readSpeed()
{
    return item("cmbPrintSpeed", [&] {
        QString v;
        if (!readValue("cmbPrintSpeed", v))
            return false;
        ParamRow *r = m_page.row("cmbPrintSpeed");
        int found = int(r->combo.items.indexOf(v.trimmed(), 0)); // exact first
        for (int i = 0; found < 0 && i < r->combo.items.size(); ++i) {
            if (r->combo.items.at(i).compare(v.trimmed(), Qt::CaseInsensitive) == 0)
                found = i;
        }
        r->combo.index = found >= 0 ? found : (r->combo.items.isEmpty() ? -1 : 0);
        return true;
    });
}

// Only generation-1 printers keep the reprint switch under its key number.
bool ParamReader::readReprintAfterError()
{
    return item("cmbReprintAfterError", [&] {
        const ParamSpec &spec = ControlName("cmbReprintAfterError").spec();
        QString v;
        if (m_cmd.ProtocolGeneration == 1) {
            int b = 0;
            if (!keyByte(spec.keyNo, b))
                return false;
            v = QString::number(b);
        } else if (!textValue(spec.key, v)) {
            return false;
        }
        show("cmbReprintAfterError", v);
        return true;
    });
}

// The heat adjustment has no key number: always a text frame.
bool ParamReader::readHeatAdjustment()
{
    return item("cmbHeatAdj", [&] {
        QString v;
        if (!textValue(ControlName("cmbHeatAdj").spec().key, v))
            return false;
        const bool matched = SelectComboByText(&m_page.row("cmbHeatAdj")->combo, v.trimmed());
        log(QStringLiteral("加热表微调,SetComboxItemByText:") + (matched ? L("true") : L("false")));
        if (!matched && m_page.env.debugMode)
            log(QStringLiteral("加热表微调值不合法,值为:") + v);
        return true;
    });
}

bool ParamReader::readCompact()
{
    m_groupOk = true;
    if (m_cmd.ProtocolGeneration != 1)
        return true;
    for (const ControlName row : {ControlName("cmbPrintMode"), ControlName("cmbRiband"),
                                  ControlName("txtl2Density"), ControlName("txt2BuzzerVolume"),
                                  ControlName("txt2HorizontalOffset"), ControlName("txt2VerticalOffset")})
        readRow(row);
    return m_groupOk;
}
