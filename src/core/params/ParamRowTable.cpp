// Every parameter row of the page, in the order of the tabs and rows, with the name
// of its write flag (the compact page's flags are its plain check boxes; the dynamic
// DPL rows and the other-settings rows have none).
#include "params/ParamPage.h"

namespace {

struct RowSpec {
    const char *tab;
    const char *control;
    RowKind kind;
    const char *flag;
};

constexpr RowKind C = RowKind::Combo, E = RowKind::Edit, A = RowKind::Address, M = RowKind::Mac;

const RowSpec specs[] = {
    {"tabComSet", "cmbRibbon", C, "chkRwFlag_Ribbon"},
    {"tabComSet", "cmbZPrintMode", C, "chkRwFlag_ZPrintMode"},
    {"tabComSet", "cmbZMediaPowerUp", C, "chkRwFlag_ZMediaPowerUp"},
    {"tabComSet", "cmbZHeadClose", C, "chkRwFlag_ZHeadClose"},
    {"tabComSet", "cmbProtocol", C, "chkRwFlag_Protocol"},
    {"tabComSet", "cmbPaperSensor", C, "chkRwFlag_PaperSensor"},
    {"tabComSet", "cmbSensorSelect", C, "chkRwFlag_SensorSelect"},
    {"tabComSet", "cmbBuzzerVolume", C, "chkRwFlag_BuzzerVolume"},
    {"tabComSet", "txtMaxiMumLen", E, "chkRwFlag_MaxiMumLen"},
    {"tabComSet", "txtTearOff", E, "chkRwFlag_TearOff"},
    {"tabComSet", "cmbPrintSpeed", C, "chkRwFlag_PrintSpeed"},
    {"tabComSet", "txtDensity", E, "chkRwFlag_Density"},
    {"tabComSet", "cmbReprintAfterError", C, "chkRwFlag_ReprintAfterError"},
    {"tabComSet", "cmbHeatAdj", C, "chkRwFlag_HeatAdj"},
    {"tabComSet2", "cmbPrintMode", C, "chkPrintMode"},
    {"tabComSet2", "cmbRiband", C, "chkRiband"},
    {"tabComSet2", "txtl2Density", E, "CheckBox1"},
    {"tabComSet2", "txt2BuzzerVolume", E, "CheckBox2"},
    {"tabComSet2", "txt2HorizontalOffset", E, "CheckBox3"},
    {"tabComSet2", "txt2VerticalOffset", E, "CheckBox4"},
    {"tabZPL", "txtZPrintWidth", E, "chkRwFlag_ZplZPrintWidth"},
    {"tabZPL", "txtZControlPrefix", E, "chkRwFlag_ZplZControlPrefix"},
    {"tabZPL", "txtZFormatPrefix", E, "chkRwFlag_ZplZFormatPrefix"},
    {"tabZPL", "txtZDelimiterChar", E, "chkRwFlag_ZplZDelimiterChar"},
    {"tabZPL", "txtZLabelTop", E, "chkRwFlag_ZplZLabelTop"},
    {"tabZPL", "txtZLeftPosition", E, "chkRwFlag_ZplZLeftPosition"},
    {"tabDPL", "cmbDControlCodes", C, "chkRwFlag_DplDControlCodes"},
    {"tabDPL", "DynamicPara_UserCodeSoh", E, ""},
    {"tabDPL", "DynamicPara_UserCodeStx", E, ""},
    {"tabDPL", "DynamicPara_UserCodeCr", E, ""},
    {"tabDPL", "DynamicPara_UserCodeCntby", E, ""},
    {"tabDPL", "txtDLabelWidth", E, "chkRwFlag_DplDLabelWidth"},
    {"tabDPL", "txtDColumnOffse", E, "chkRwFlag_DplDColumnOffse"},
    {"tabDPL", "txtDRowOffset", E, "chkRwFlag_DplDRowOffset"},
    {"tabRS232", "cbbBaudRate", C, "chkRwFlag_CommBaudRate"},
    {"tabRS232", "cbbDataBits", C, "chkRwFlag_CommDataBits"},
    {"tabRS232", "cbbParity", C, "chkRwFlag_CommParity"},
    {"tabRS232", "cmbFlowControl", C, "chkRwFlag_CommFlowControl"},
    {"tabRS232", "cbbStopBits", C, "chkRwFlag_CommStopBits"},
    {"tabBT", "cmbBtSwitch", C, "chkRwFlag_BtSwitch"},
    {"tabBT", "txtBTName", E, "chkRwFlag_BtName"},
    {"tabBT", "txtBTPWD", E, "chkRwFlag_BtPwd"},
    {"tabBT", "txtBT_MAC", M, "chkRwFlag_BtMacAddr"},
    {"tabBT", "cmbBtSimplePairing", C, "chkRwFlag_BtSimplePairing"},
    {"tabNet", "cmbNetSwitch", C, "chkRwFlag_EthSwitch"},
    {"tabNet", "cmbDHCP", C, "chkRwFlag_EthDhcp"},
    {"tabNet", "txtIP", A, "chkRwFlag_EthIp"},
    {"tabNet", "txtSN", A, "chkRwFlag_EthSubNetmask"},
    {"tabNet", "txtGate", A, "chkRwFlag_EthGateway"},
    {"tabNet", "txtIP_MAC", M, "chkRwFlag_EthMacAddr"},
    {"tabWifi", "cmbWSwitch", C, "chkRwFlag_WifiSwitch"},
    {"tabWifi", "txtWName", E, "chkRwFlag_WifiName"},
    {"tabWifi", "txtWPWD", E, "chkRwFlag_WifiPwd"},
    {"tabWifi", "cmbWifiMode", C, "chkRwFlag_WifiMode"},
    {"tabWifi", "cmbWifiDhcp", C, "chkRwFlag_WifiDhcp"},
    {"tabWifi", "txtWIP", A, "chkRwFlag_WifiIp"},
    {"tabWifi", "txtWSN", A, "chkRwFlag_WifiSubNetmask"},
    {"tabWifi", "txtWGate", A, "chkRwFlag_WifiGateway"},
    {"tabWifi", "txtWMAC", M, "chkRwFlag_WifiMacAddr"},
    {"tabWifi", "cmbWifiAP_PwdNeeded", C, "chkRwFlag_WifiPwdNeeded"},
    {"tabOtherA", "cmbDpi", C, ""},
    {"tabOtherA", "cmbCodepage", C, ""},
};

// The label's language key: "lbl" and the control's name without its type prefix.
QString labelKeyOf(const QString &control)
{
    if (control.startsWith(QLatin1String("DynamicPara_")))
        return control;
    // The compact page's rows have captions of their own.
    if (control.startsWith(QLatin1String("txtl2")))
        return QStringLiteral("lblP2_") + control.mid(5);
    if (control.startsWith(QLatin1String("txt2")))
        return QStringLiteral("lblP2_") + control.mid(4);
    return QStringLiteral("lblP_") + control.mid(3);
}

} // namespace

const QStringList &ParamTabs()
{
    static const QStringList tabs = {
        QStringLiteral("tabComSet"), QStringLiteral("tabComSet2"), QStringLiteral("tabZPL"),
        QStringLiteral("tabDPL"), QStringLiteral("tabRS232"), QStringLiteral("tabBT"),
        QStringLiteral("tabNet"), QStringLiteral("tabWifi"), QStringLiteral("tabIntelligentVar"),
        QStringLiteral("tabRfidTest"), QStringLiteral("tabOtherA"),
    };
    return tabs;
}

ParamPage::ParamPage()
{
    for (const RowSpec &spec : specs) {
        ParamRow r;
        r.tab = QLatin1String(spec.tab);
        r.control = QLatin1String(spec.control);
        r.kind = spec.kind;
        r.flagName = QLatin1String(spec.flag);
        r.labelKey = labelKeyOf(r.control);
        r.clearValue();
        rows.append(r);
        if (!r.flagName.isEmpty())
            flags.append(TTyp_RwFlag{r.flagName, true, false});
    }
    for (const QString &tab : ParamTabs())
        tabVisible.insert(tab, true);
    ResetFlags();
}

ParamRow *ParamPage::row(const QString &control)
{
    for (ParamRow &r : rows) {
        if (r.control == control)
            return &r;
    }
    return nullptr;
}

const ParamRow *ParamPage::row(const QString &control) const
{
    return const_cast<ParamPage *>(this)->row(control);
}

TTyp_RwFlag *ParamPage::flag(const QString &name)
{
    for (TTyp_RwFlag &f : flags) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

void ParamPage::ResetFlags()
{
    for (TTyp_RwFlag &f : flags)
        f.checked = true;
    if (TTyp_RwFlag *mac = flag(QStringLiteral("chkRwFlag_EthMacAddr")))
        mac->checked = false;
    ShowFlagsForMode();
}

void ParamPage::ShowFlagsForMode()
{
    for (TTyp_RwFlag &f : flags) {
        // The compact page's boxes are ordinary check boxes beside their rows.
        f.shown = env.debugMode || !f.name.startsWith(QLatin1String("chkRwFlag_"));
    }
    if (TTyp_RwFlag *mac = flag(QStringLiteral("chkRwFlag_EthMacAddr")))
        mac->shown = env.factoryMode || env.debugMode;
}
