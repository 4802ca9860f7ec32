/*
 * Maps each parameter row's control to its label's name and caption language key, in one static
 * table grouped by page. A lookup by control name returns a pointer into that table, and tab
 * captions are resolved to language keys by a few fixed exceptions. The table holds the caption
 * keys only; no caption text is looked up here.
 */
#include "params/ParamLabels.h"

#include <iterator>

namespace
{
// Several rows point at the same caption key ("lblDensity", "lblIP", "lblSub", "lblGate",
// "lblMAC", "lblBTPWD"), so changing one of those captions changes every row that uses it. Only
// the last two entries set `colon`. "txtZLabelTop" and "txtZLeftPosition" have labels here even
// though the page always hides those rows.
constexpr ParamLabel Labels[] = {
    // basic page
    {"cmbRibbon", "lblRibbon", "lblRibbon", false},
    {"cmbZPrintMode", "lblZPrintMode", "lblZPrintMode", false},
    {"cmbZMediaPowerUp", "lblZMediaPowerUp", "lblZMediaPowerUp", false},
    {"cmbZHeadClose", "lblZHeadClose", "lblZHeadClose", false},
    {"cmbProtocol", "lblProtocol", "lblProtocol", false},
    {"cmbPaperSensor", "lblPaperSensor", "lblPaperSensor", false},
    {"cmbSensorSelect", "lblSensorSelect", "lblSensorSelect", false},
    {"cmbBuzzerVolume", "Label14", "lblBuzzerVolume", false},
    {"txtMaxiMumLen", "lblMaximumLen", "lblMaximumlen", false},
    {"txtTearOff", "lblZTearOff", "lblZTearOff", false},
    {"cmbPrintSpeed", "lblSpeed", "lblSpeed", false},
    {"txtDensity", "lblDensity", "lblDensity", false},
    {"cmbReprintAfterError", "lblReprintAfterError", "lblReprintWhenError", false},
    {"cmbHeatAdj", "lblHeatAdj", "lblHeatAdj", false},
    // compact page
    {"cmbPrintMode", "lblPrintMode", "lblZPrintMode", false},
    {"cmbRiband", "lblRiband", "lblRibbonParameters", false},
    {"txtl2Density", "lbl2Density", "lblDensity", false},
    {"txt2BuzzerVolume", "lbl2BuzzerVolume", "lblBuzzerVolume", false},
    {"txt2HorizontalOffset", "lbl2HorizontalOffset", "lblHorizontalOffset", false},
    {"txt2VerticalOffset", "lbl2VerticalOffset", "lblVerticalOffset", false},
    // ZPL page
    {"txtZPrintWidth", "lblZPrintWidth", "lblZPrintWidth", false},
    {"txtZControlPrefix", "lblZControlPrefix", "lblZControlPrefix", false},
    {"txtZFormatPrefix", "lblZFormatPrefix", "lblZFormatPrefix", false},
    {"txtZDelimiterChar", "lblZDelimiterChar", "lblZDelimiterChar", false},
    {"txtZLabelTop", "lblZLabelTop", "lblZLabelTop", false},
    {"txtZLeftPosition", "lblZLeftPosition", "lblZLeftPosition", false},
    // DPL page
    {"cmbDControlCodes", "lblDControlCodes", "lblDControlCodes", false},
    {"txtDLabelWidth", "lblDLabelWidth", "lblDLabelWidth", false},
    {"txtDColumnOffse", "lblDColumnOffse", "lblDColumnOffse", false},
    {"txtDRowOffset", "lblDRowOffset", "lblDRowOffset", false},
    // RS-232 page
    {"cbbBaudRate", "lblBaudRate", "lblBaudRate", false},
    {"cbbDataBits", "lblDataBits", "lblDataBits", false},
    {"cbbParity", "lblParity", "lblParity", false},
    {"cmbFlowControl", "lblFlowControl", "lblFlowControl", false},
    {"cbbStopBits", "Label16", "lblStopBits", false},
    // Bluetooth
    {"cmbBtSwitch", "lblBtSwitch", "Lang_Vexel_00010006_11", false},
    {"txtBTName", "lblBTName", "lblBTName", false},
    {"txtBTPWD", "lblBTPWD", "lblBTPWD", false},
    {"txtBT_MAC", "lblMAC", "lblMAC", false},
    {"cmbBtSimplePairing", "lblBtSimplePairing", "Lang_Word_simple_pairing", false},
    // Ethernet
    {"cmbNetSwitch", "lblNetSwitch", "Lang_Word_NetSwitch2", false},
    {"cmbDHCP", "lblDHCP", "lblDHCP", false},
    {"txtIP", "lblIP", "lblIP", false},
    {"txtSN", "lblSub", "lblSub", false},
    {"txtGate", "lblGate", "lblGate", false},
    {"txtIP_MAC", "lblIPMAC", "lblMAC", false},
    // Wi-Fi
    {"cmbWSwitch", "lblWSwitch", "Lang_Word_WifiSwitch2", false},
    {"txtWName", "lblWName", "lblWName", false},
    {"txtWPWD", "lblWPWD", "lblBTPWD", false},
    {"cmbWifiMode", "lblWifiMode", "lblWifiMode", false},
    {"cmbWifiDhcp", "lblWDHCP", "lblWDHCP", false},
    {"txtWIP", "lblWIP", "lblIP", false},
    {"txtWSN", "lblWSN", "lblSub", false},
    {"txtWGate", "lblWGate", "lblGate", false},
    {"txtWMAC", "lblWMAC", "lblMAC", false},
    {"cmbWifiAP_PwdNeeded", "lblWifiAP_PwdNeeded", "Lang_Word_MustPwd2", false},
    // other settings
    {"cmbDpi", "edtLbl_Dpi", "Lang_All_00210262_13", true},
    {"cmbCodepage", "edtlbl_Codepage", "Lang_All_00210218_11", true},
};
} // namespace

// A linear search that returns the first entry whose control matches exactly. The pointer refers
// to the static table and never has to be freed. A name missing from the table, such as a dynamic
// DPL row, gives null, so callers must check before using it.
const ParamLabel *FindParamLabel(const QString &control)
{
    for (const ParamLabel &label : Labels) {
        if (control == QLatin1String(label.control))
            return &label;
    }
    return nullptr;
}

// Both basic tabs map to one caption key, and two other tabs take keys from the message texts.
// Every other tab name is returned unchanged and used as its own key, so a renamed tab needs a
// caption under its new name.
QString ParamTabCaptionKey(const QString &tab)
{
    if (tab == QLatin1String("tabComSet") || tab == QLatin1String("tabComSet2"))
        return QStringLiteral("stbSS_tabComSet");
    if (tab == QLatin1String("tabOtherA"))
        return QStringLiteral("Lang_All_00210091_12");
    if (tab == QLatin1String("tabIntelligentVar"))
        return QStringLiteral("Lang_Word_IntelligentVar_11");
    return tab;
}
