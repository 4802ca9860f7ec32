// The input check, rule by rule in the order the page has always applied them.
#include "params/InputCheck.h"

#include "params/ParamPage.h"

namespace
{

QString L(const char *text)
{
    return QLatin1String(text);
}

bool isWholeNumber(const QString &text, qlonglong *value = nullptr)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (value)
        *value = v;
    return ok;
}

class Checker
{
public:
    Checker(ParamPage &page, const LangLookup &text) : m_page(page), m_text(text) {}

    InputCheckResult run()
    {
        const PageEnv &env = m_page.env;
        if (env.has("FTNNo_ZdzccdfwType1") && !isWholeNumber(textOf("txtMaxiMumLen").trimmed()))
            return fail("Lang_MaxiMumLen_IsNotNum");
        if (!env.in("ModelGroupReduced")) {
            qlonglong density = 0;
            // The same message either way; it names the range, so it is filled in both times.
            if (!isWholeNumber(textOf("txtDensity").trimmed(), &density) || density < m_page.densityMin ||
                density > m_page.densityMax)
                return fail("Lang_Density_Range", QString::number(m_page.densityMin),
                            QString::number(m_page.densityMax));
        }
        if (env.has("FTNNo_PaperSensor_Check1")) {
            if (const char *key = sensorMismatch())
                return fail(key);
        }
        if (env.has("FTNNo_PaperWidth_1") && LabelWidthWritten(m_page)) {
            InputCheckResult width = paperWidth();
            if (!width.ok)
                return width;
        }
        ParamRow *btPwd = m_page.row(L("txtBTPWD"));
        if (env.has("FTNNo_Bluetooth_0_Pwd")) {
            btPwd->text = btPwd->text.trimmed();
            if (!btPwd->text.isEmpty() && btPwd->text.size() != 4)
                return fail("Lang_Word_BtPwd_IsNotValid", QStringLiteral("4"));
        }
        if (env.has("FTNNo_NetOrWifiSwitchOn__Type1") && bothSwitchesOn())
            return fail("Lang_Word_NetOrWifiSwitchOn");
        ParamRow *wifiPwd = m_page.row(L("txtWPWD"));
        wifiPwd->text = wifiPwd->text.trimmed();
        if (!wifiPwd->text.isEmpty() && wifiPwd->text.size() < 8)
            return fail("Lang_Word_WifiPwdLenMin", QStringLiteral("8"));
        if (wifiPwd->text.size() > 20)
            return fail("Lang_Word_WifiPwdLenMax", QStringLiteral("20"));
        if (env.has("FTNNo_wlan_key_require_1") &&
            m_page.SelectedCode(L("cmbWifiMode")) == m_page.lists.CodeWifiAp() &&
            m_page.row(L("cmbWifiAP_PwdNeeded"))->combo.index < 0) {
            InputCheckResult r = fail("Lang_All_00010014_11");
            r.message.replace(QStringLiteral("{0}"), tr("Lang_All_00210128_15"));
            return r;
        }
        return {};
    }

private:
    QString tr(const char *key) const { return m_text ? m_text(L(key)) : QString(); }
    QString textOf(const char *control) const { return m_page.row(L(control))->text; }

    InputCheckResult fail(const char *key, const QString &a = QString(), const QString &b = QString()) const
    {
        InputCheckResult r;
        r.ok = false;
        r.key = L(key);
        r.message = tr(key);
        if (!a.isNull())
            r.message = r.message.arg(a);
        if (!b.isNull())
            r.message = r.message.arg(b);
        return r;
    }

    // Label paper wants the label sensor, every other paper the general one.
    const char *sensorMismatch() const
    {
        const int paper = m_page.row(L("cmbPaperSensor"))->combo.index;
        const int sensor = m_page.row(L("cmbSensorSelect"))->combo.index;
        const PaperSensorMarkers &papers = m_page.lists.paperSensorMarkers;
        const SensorSelectMarkers &sensors = m_page.lists.sensorSelectMarkers;
        if (paper >= 0 && paper == papers.gap) {
            if (sensors.transmissive >= 0 && sensor != sensors.transmissive)
                return "Lang_PaperGap_SensorSTransmissive";
        } else if (sensors.reflective >= 0 && sensor != sensors.reflective) {
            return "Lang_PaperBlackOrContinuous_SensorSReflective";
        }
        return nullptr;
    }

    bool bothSwitchesOn() const
    {
        const ParamRow *net = m_page.row(L("cmbNetSwitch"));
        const ParamRow *wifi = m_page.row(L("cmbWSwitch"));
        if (!net->visible || !wifi->visible)
            return false;
        const QString on = m_page.lists.CodeOn();
        return m_page.SelectedCode(L("cmbNetSwitch")) == on && m_page.SelectedCode(L("cmbWSwitch")) == on;
    }

    // The paper width is the DPL label width as it goes to the printer, in dots.
    InputCheckResult paperWidth() const
    {
        const QString word = tr("Lang_Word_PaperWidth");
        const QString shown = textOf("txtDLabelWidth").trimmed();
        if (shown.isEmpty())
            return fail("Lang_Word_PleaseInput2", word);
        const std::optional<QString> dots = DisplayToDots(shown, m_page.units);
        qlonglong value = 0;
        if (!dots || !isWholeNumber(*dots, &value))
            return fail("Lang_Word_MustNum2", word);
        if (value < 0 || value > 4080) {
            InputCheckResult r = fail("Lang_Word_NumRange2", word);
            r.message = r.message.arg(QStringLiteral("0"), QStringLiteral("4080"));
            return r;
        }
        return {};
    }

    ParamPage &m_page;
    const LangLookup &m_text;
};

} // namespace

bool LabelWidthWritten(const ParamPage &page)
{
    const PageEnv &env = page.env;
    const TTyp_RwFlag *flag = const_cast<ParamPage &>(page).flag(QStringLiteral("chkRwFlag_DplDLabelWidth"));
    return flag && flag->checked && !env.in("ModelGroupReduced") &&
           !env.has("FTNNo_GetParaDpl_SupportStyle__02_IsN") && !env.in("ModelGroupKeyParams") &&
           !page.secondList;
}

InputCheckResult CheckInput(ParamPage &page, const LangLookup &text)
{
    return Checker(page, text).run();
}
