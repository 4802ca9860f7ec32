// The input check, rule by rule in the order the page has always applied them.
#include "params/InputCheck.h"

#include "params/InputFilters.h"
#include "params/ParamPage.h"
#include "params/ParamWriter.h"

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

    // The first failing rule returns, so the order of the rules decides which message is shown.
    // The password edits are trimmed in place before the per-row loop, so that loop sees the
    // trimmed text.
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
        // The paper width is checked only when the label width goes out with this write.
        if (env.has("FTNNo_PaperWidth_1") && LabelWidthWritten(m_page)) {
            InputCheckResult width = paperWidth();
            if (!width.ok)
                return width;
        }
        ParamRow *btPwd = m_page.row("txtBTPWD");
        if (env.has("FTNNo_Bluetooth_0_Pwd")) {
            // Trimmed in place; an empty PIN passes, while "123" fails.
            btPwd->text = btPwd->text.trimmed();
            if (!btPwd->text.isEmpty() && btPwd->text.size() != 4)
                return fail("Lang_Word_BtPwd_IsNotValid", QStringLiteral("4"));
        }
        if (env.has("FTNNo_NetOrWifiSwitchOn__Type1") && bothSwitchesOn())
            return fail("Lang_Word_NetOrWifiSwitchOn");
        ParamRow *wifiPwd = m_page.row("txtWPWD");
        // The Wi-Fi password is trimmed whatever the model; it may be empty, and otherwise it must
        // have 8 to 20 characters.
        wifiPwd->text = wifiPwd->text.trimmed();
        if (!wifiPwd->text.isEmpty() && wifiPwd->text.size() < 8)
            return fail("Lang_Word_WifiPwdLenMin", QStringLiteral("8"));
        if (wifiPwd->text.size() > 20)
            return fail("Lang_Word_WifiPwdLenMax", QStringLiteral("20"));
        // In access-point mode with no choice made for whether a password is needed, the check
        // fails and {0} is replaced by that row's caption text.
        if (env.has("FTNNo_wlan_key_require_1") &&
            m_page.SelectedCode(L("cmbWifiMode")) == m_page.lists.CodeWifiAp() &&
            m_page.row("cmbWifiAP_PwdNeeded")->combo.index < 0) {
            InputCheckResult r = fail("Lang_All_00010014_11");
            r.message.replace(QStringLiteral("{0}"), tr("Lang_All_00210128_15"));
            return r;
        }
        // Only writable rows are checked, and the first one that fails ends the check.
        for (const ParamRow &row : std::as_const(m_page.rows)) {
            if (!m_page.RowWritable(row.control))
                continue;
            InputCheckResult r = rowValue(row);
            if (!r.ok)
                return r;
        }
        return {};
    }

private:
    // Without a lookup every message is empty, though the key is still set.
    QString tr(const char *key) const { return m_text ? m_text(L(key)) : QString(); }

    // What goes into a frame: no quote could end the operand, no line end could end
    // the frame, no control byte reaches the printer; nothing longer than the field;
    // numbers that are numbers; addresses of bytes.
    InputCheckResult rowValue(const ParamRow &row) const
    {
        const QString caption = RowCaption(m_page, row.control, m_text);
        const QString value = row.shownValue();
        // Refuses a quote, any control byte below 32, and 127.
        if (!FrameSafeText(value)) {
            InputCheckResult r = fail("Lang_Param_BadCharacters", caption);
            return r;
        }
        // A longest of 0 means the table sets no limit.
        const int longest = MaxTextLength(row.control);
        if (longest > 0 && value.size() > longest)
            return fail("Lang_Param_TooLong", caption, QString::number(longest));
        const QString shown = value.trimmed();
        // An empty value passes both number kinds; otherwise Length needs DisplayToDots to succeed
        // and Whole needs a decimal integer.
        switch (NumberKindOf(row.control)) {
        case NumberKind::Length:
            if (!shown.isEmpty() && !DisplayToDots(shown, m_page.units))
                return fail("Lang_Word_MustNum2", caption);
            break;
        case NumberKind::Whole:
            if (!shown.isEmpty() && !isWholeNumber(shown))
                return fail("Lang_Word_MustNum2", caption);
            break;
        case NumberKind::None:
            break;
        }
        // Address boxes are decimal 0 to 255 and are checked only when they are sent; MAC boxes
        // are hexadecimal 0 to FF and are always checked.
        if (row.kind == RowKind::Address && addressSent(row.control))
            return boxes(row, caption, 10, 255);
        if (row.kind == RowKind::Mac)
            return boxes(row, caption, 16, 255);
        return {};
    }

    // The boxes go out only when all of them are filled and the address is static.
    bool addressSent(const QString &control) const
    {
        const bool wifi = control.startsWith(QLatin1String("txtW"));
        // Controls starting with "txtW" follow the Wi-Fi DHCP combo, all others the wired one; an
        // index equal to DhcpOffMarker means a static address.
        return m_page.row(wifi ? ControlName("cmbWifiDhcp") : ControlName("cmbDHCP"))->combo.index ==
               DhcpOffMarker;
    }

    InputCheckResult boxes(const ParamRow &row, const QString &caption, int base, uint top) const
    {
        // A single empty box lets the whole row pass without any checks.
        for (const QString &part : row.parts) {
            if (part.trimmed().isEmpty())
                return {}; // a row with an empty box is not sent
        }
        for (const QString &part : row.parts) {
            bool ok = false;
            // For example, hex "FF" gives 255 and passes, while decimal "256" exceeds 255 and gets
            // the range message with 0 and 255.
            const uint value = part.trimmed().toUInt(&ok, base);
            if (!ok)
                return fail("Lang_Word_MustNum2", caption);
            if (value > top) {
                InputCheckResult r = fail("Lang_Word_NumRange2", caption);
                r.message = r.message.arg(QStringLiteral("0"), QString::number(top));
                return r;
            }
        }
        return {};
    }
    QString textOf(ControlName control) const { return m_page.row(control)->text; }

    // a and b fill the message's placeholders in order; a null string is skipped, so fail(key)
    // leaves the message as it is.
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
        // Indexes are compared with marker indexes; a marker below 0 means the list lacks that
        // sensor, so no rule applies. The gap paper needs the transmissive sensor, and any other
        // paper, or no selection, needs the reflective one.
        const int paper = m_page.row("cmbPaperSensor")->combo.index;
        const int sensor = m_page.row("cmbSensorSelect")->combo.index;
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
        const ParamRow *net = m_page.row("cmbNetSwitch");
        const ParamRow *wifi = m_page.row("cmbWSwitch");
        // If either switch is hidden, the check never fails here.
        if (!net->visible || !wifi->visible)
            return false;
        const QString on = m_page.lists.CodeOn();
        return m_page.SelectedCode(L("cmbNetSwitch")) == on && m_page.SelectedCode(L("cmbWSwitch")) == on;
    }

    // The paper width is the DPL label width as it goes to the printer, in dots.
    InputCheckResult paperWidth() const
    {
        const QString word = tr("Lang_Word_PaperWidth");
        // An empty width asks for input; otherwise it must convert to a whole number of dots from
        // 0 to 4080.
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
    // flag() is not const, hence the cast; the flag is only read here.
    const TTyp_RwFlag *flag = const_cast<ParamPage &>(page).flag(QStringLiteral("chkRwFlag_DplDLabelWidth"));
    return flag && flag->checked && !env.in("ModelGroupReduced") &&
           !env.has("FTNNo_GetParaDpl_SupportStyle__02_IsN") && !env.in("ModelGroupKeyParams") &&
           !page.secondList;
}

InputCheckResult CheckInput(ParamPage &page, const LangLookup &text)
{
    // A fresh Checker for each call, over the page given.
    return Checker(page, text).run();
}
