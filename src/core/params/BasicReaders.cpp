// The basic and compact readers: the print settings of the first two tabs.
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"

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
    const bool text = env.textFrames();
    const bool keyParams = env.in("ModelGroupKeyParams");

    item(L("cmbRibbon"), [&] {
        QString v;
        if (text) {
            if (!textValue("sw_ribbon", v))
                return false;
        } else {
            int b = 0;
            if (!keyByte(313, b))
                return false;
            v = b == 0 ? L("0") : L("1");
        }
        page.SelectByCode(L("cmbRibbon"), v.trimmed(), CodeCase::IgnoreCase);
        return true;
    });

    item(L("cmbZPrintMode"), [&] {
        QString v;
        if (text) {
            if (!textValue("print_mode", v))
                return false;
        } else {
            int mode = 0;
            if (env.in("ModelGroupVersionProbe")) {
                if (!keyByte(256, mode))
                    return false;
                int rotary = 0;
                if (mode == 1 && keyByte(262, rotary) && rotary == 1)
                    mode = 5;
            } else if (keyParams) {
                int cutter = 0, peel = 0, unused = 0;
                if (!keyByte(213, cutter) || !keyByte(410, peel))
                    return false;
                if (cutter == 1)
                    keyByte(434, unused);
                mode = cutter == 1 ? 1 : peel == 1 ? 3 : 2;
            } else if (!keyByte(256, mode)) {
                return false;
            }
            v = QString::number(mode);
        }
        page.SelectByCode(L("cmbZPrintMode"), v.trimmed(), CodeCase::IgnoreCase);
        return true;
    });

    item(L("txtMaxiMumLen"), [&] {
        QString v;
        if (!number("max_length", 210, KindWord, v))
            return false;
        page.row(L("txtMaxiMumLen"))->text = DotsToDisplay(v, page.units);
        return true;
    });

    if (!env.has("FTNNo_TearOff_NotVisible")) {
        item(L("txtTearOff"), [&] {
            QString v;
            if (!number("tear_off", 208, KindWord, v, true))
                return false;
            page.row(L("txtTearOff"))->text = v;
            return true;
        });
    }

    struct CodeItem {
        const char *control, *key;
        quint16 keyNo;
    };
    const CodeItem codeItems[] = {
        {"cmbSensorSelect", "sensor_select", quint16(keyParams ? 434 : 242)},
        {"cmbZMediaPowerUp", "media_power_up", 209},
        {"cmbZHeadClose", "head_close", 241},
    };
    for (const CodeItem &c : codeItems) {
        item(L(c.control), [&] {
            QString v;
            if (!number(c.key, c.keyNo, KindByte, v))
                return false;
            page.SelectByCode(L(c.control), v.trimmed(), CodeCase::IgnoreCase);
            return true;
        });
    }

    item(L("cmbProtocol"), [&] {
        QString v;
        if (!number("ppl", 312, KindByte, v))
            return false;
        v = v.trimmed();
        if (!env.has("FTNNo_Zlj_Show2Print_UseIsN") && v.compare(L("TSC"), Qt::CaseInsensitive) == 0)
            v = L("TSPL");
        if (!page.SelectByCode(L("cmbProtocol"), v, CodeCase::IgnoreCase)) {
            ParamRow *r = page.row(L("cmbProtocol"));
            if (!r->combo.items.isEmpty())
                r->combo.index = 0; // an unknown language shows the table's default
        }
        page.SetDensityRange();
        return true;
    });

    if (env.has("FTNNo_Wmqyl") || keyParams) {
        item(L("cmbBuzzerVolume"), [&] {
            ParamRow *r = page.row(L("cmbBuzzerVolume"));
            QString v;
            if (keyParams) {
                int on = 0, volume = 0;
                if (!keyByte(403, on) || !keyByte(404, volume))
                    return false;
                r->combo.index = r->combo.items.isEmpty() ? -1 : 0;
                return true;
            }
            if (!number("buzzer", 404, KindByte, v))
                return false;
            bool isNumber = false;
            const int index = v.trimmed().toInt(&isNumber);
            if (isNumber && index >= 0 && index < r->combo.items.size())
                r->combo.index = index;
            return true;
        });
    }

    item(L("cmbPrintSpeed"), [&] {
        QString v;
        if (!number("speed", 202, KindWord, v))
            return false;
        ParamRow *r = page.row(L("cmbPrintSpeed"));
        const int at = r->combo.items.indexOf(v.trimmed(), 0); // exact first
        int found = at;
        for (int i = 0; found < 0 && i < r->combo.items.size(); ++i) {
            if (r->combo.items.at(i).compare(v.trimmed(), Qt::CaseInsensitive) == 0)
                found = i;
        }
        r->combo.index = found >= 0 ? found : (r->combo.items.isEmpty() ? -1 : 0);
        return true;
    });

    item(L("txtDensity"), [&] {
        QString v;
        if (!number("density", 203, KindByte, v))
            return false;
        page.row(L("txtDensity"))->text = v.trimmed();
        return true;
    });

    item(L("cmbPaperSensor"), [&] {
        QString v;
        if (!number("media_sensor", 206, KindByte, v))
            return false;
        page.SelectByCode(L("cmbPaperSensor"), v.trimmed(), CodeCase::IgnoreCase);
        page.PaperTypeReaction(true);
        return true;
    });

    if (page.row(L("cmbReprintAfterError"))->visible) {
        item(L("cmbReprintAfterError"), [&] {
            QString v;
            if (m_cmd.ProtocolGeneration == 1) {
                int b = 0;
                if (!keyByte(236, b))
                    return false;
                v = QString::number(b);
            } else if (!textValue("reprint_after_error", v)) {
                return false;
            }
            page.SelectByCode(L("cmbReprintAfterError"), v.trimmed(), CodeCase::IgnoreCase);
            return true;
        });
    }

    if (!env.has("FTNNo_HeatAdj_SupportStyle__02_IsN")) {
        item(L("cmbHeatAdj"), [&] {
            QString v;
            if (!textValue("heat_adj", v))
                return false;
            const bool matched = SelectComboByText(&page.row(L("cmbHeatAdj"))->combo, v.trimmed());
            log(QStringLiteral("加热表微调,SetComboxItemByText:") + (matched ? L("true") : L("false")));
            if (!matched && env.debugMode)
                log(QStringLiteral("加热表微调值不合法,值为:") + v);
            return true;
        });
    }
    return m_groupOk;
}

bool ParamReader::readCompact()
{
    m_groupOk = true;
    if (m_cmd.ProtocolGeneration != 1)
        return true;
    ParamPage &page = m_page;
    struct CompactItem {
        const char *control;
        quint16 keyNo;
        int kind;
        bool isSigned, byTable;
    };
    const CompactItem items[] = {
        {"cmbPrintMode", 313, KindByte, false, true},   {"cmbRiband", 444, KindByte, false, true},
        {"txtl2Density", 203, KindByte, false, false},  {"txt2BuzzerVolume", 404, KindByte, false, false},
        {"txt2HorizontalOffset", 316, KindWord, true, false},
        {"txt2VerticalOffset", 315, KindWord, true, false},
    };
    for (const CompactItem &c : items) {
        item(L(c.control), [&] {
            int v = 0;
            const bool ok = c.kind == KindByte ? keyByte(c.keyNo, v) : keyWord(c.keyNo, v, c.isSigned);
            if (!ok)
                return false;
            if (c.byTable)
                page.SelectByCode(L(c.control), QString::number(v));
            else
                page.row(L(c.control))->text = QString::number(v);
            return true;
        });
    }
    return m_groupOk;
}
