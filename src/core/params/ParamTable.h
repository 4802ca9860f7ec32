#pragma once
// The parameter table: every row of the parameter page with what the program knows
// about it, in the order of the tabs and rows. The page builds its rows from it; the
// readers and writers take the text key, the key number and its kind from it and
// convert the value by its conversion, so that no key or number is written down a
// second time. A control named in code is checked against the table while compiling:
// a misspelt row name does not build.

#include "params/ParamRow.h"

#include <QtGlobal>

#include <iterator>
#include <span>

enum class ValueKind {
    None,       ///< not in key-number frames
    Byte,       ///< one byte
    Word,       ///< two bytes, little-endian
    SignedWord, ///< two bytes, two's complement
    Dword,      ///< four bytes
    Text,       ///< a text of `length` bytes asked (written with the frame text length)
    Block,      ///< `length` raw bytes
};

/// How the printer's value becomes what the row shows, and back.
enum class Conversion {
    None,    ///< not exchanged with the printer
    Code,    ///< combo: the value list's code
    Item,    ///< combo: the item with the printer's text
    Number,  ///< edit: a whole number as it is
    Length,  ///< edit: dots on the printer, the chosen unit on the page
    Plain,   ///< edit: the text as it is
    Address, ///< four decimal boxes: dotted text, or a block of 4
    Mac,     ///< six hexadecimal boxes: text joined by ":", or a block of 6
    Device,  ///< through the device object
};

/// The group reader and writer a row belongs to.
enum class ParamGroup { Basic, Compact, Zpl, Dpl, Rs232, Bluetooth, Ethernet, Wifi, Other };

struct ParamSpec {
    const char *control;
    const char *tab;
    ParamGroup group;
    RowKind row;
    const char *flag; ///< write flag; empty: none
    const char *key;  ///< text key of getval/setval, bare; empty: none
    quint16 keyNo;    ///< key number; 0: none. Wi-Fi: station mode
    quint16 otherNo;  ///< Wi-Fi: the access-point number; sensor: the key-parameter models'
    ValueKind kind;
    int length; ///< bytes of the key-number value (asked length for texts)
    Conversion conversion;
    int maxChars; ///< the longest text the field takes; 0: no limit of its own
};

namespace param_table
{
using C = Conversion;
using G = ParamGroup;
using V = ValueKind;
inline constexpr RowKind Cb = RowKind::Combo, Ed = RowKind::Edit, Ad = RowKind::Address, Mc = RowKind::Mac;

inline constexpr ParamSpec Rows[] = {
    // control, tab, group, row, flag, key, key no., other no., kind, length, conversion, max chars
    {"cmbRibbon", "tabComSet", G::Basic, Cb, "chkRwFlag_Ribbon", "sw_ribbon", 313, 0, V::Byte, 1, C::Code, 0},
    {"cmbZPrintMode", "tabComSet", G::Basic, Cb, "chkRwFlag_ZPrintMode", "print_mode", 256, 0, V::Byte, 1,
     C::Code, 0},
    {"cmbZMediaPowerUp", "tabComSet", G::Basic, Cb, "chkRwFlag_ZMediaPowerUp", "media_power_up", 209, 0,
     V::Byte, 1, C::Code, 0},
    {"cmbZHeadClose", "tabComSet", G::Basic, Cb, "chkRwFlag_ZHeadClose", "head_close", 241, 0, V::Byte, 1,
     C::Code, 0},
    {"cmbProtocol", "tabComSet", G::Basic, Cb, "chkRwFlag_Protocol", "ppl", 312, 0, V::Byte, 1, C::Code, 0},
    {"cmbPaperSensor", "tabComSet", G::Basic, Cb, "chkRwFlag_PaperSensor", "media_sensor", 206, 0, V::Byte, 1,
     C::Code, 0},
    {"cmbSensorSelect", "tabComSet", G::Basic, Cb, "chkRwFlag_SensorSelect", "sensor_select", 242, 434,
     V::Byte, 1, C::Code, 0},
    {"cmbBuzzerVolume", "tabComSet", G::Basic, Cb, "chkRwFlag_BuzzerVolume", "buzzer", 404, 403, V::Byte, 1,
     C::Item, 0},
    {"txtMaxiMumLen", "tabComSet", G::Basic, Ed, "chkRwFlag_MaxiMumLen", "max_length", 210, 0, V::Word, 2,
     C::Length, 0},
    {"txtTearOff", "tabComSet", G::Basic, Ed, "chkRwFlag_TearOff", "tear_off", 208, 0, V::SignedWord, 2,
     C::Number, 0},
    {"cmbPrintSpeed", "tabComSet", G::Basic, Cb, "chkRwFlag_PrintSpeed", "speed", 202, 0, V::Word, 2, C::Item,
     0},
    {"txtDensity", "tabComSet", G::Basic, Ed, "chkRwFlag_Density", "density", 203, 0, V::Byte, 1, C::Number,
     0},
    {"cmbReprintAfterError", "tabComSet", G::Basic, Cb, "chkRwFlag_ReprintAfterError", "reprint_after_error",
     236, 0, V::Byte, 1, C::Code, 0},
    {"cmbHeatAdj", "tabComSet", G::Basic, Cb, "chkRwFlag_HeatAdj", "heat_adj", 0, 0, V::None, 0, C::Item, 0},
    {"cmbPrintMode", "tabComSet2", G::Compact, Cb, "chkPrintMode", "", 313, 0, V::Byte, 1, C::Code, 0},
    {"cmbRiband", "tabComSet2", G::Compact, Cb, "chkRiband", "", 444, 0, V::Byte, 1, C::Code, 0},
    {"txtl2Density", "tabComSet2", G::Compact, Ed, "CheckBox1", "", 203, 0, V::Byte, 1, C::Number, 0},
    {"txt2BuzzerVolume", "tabComSet2", G::Compact, Ed, "CheckBox2", "", 404, 0, V::Byte, 1, C::Number, 0},
    {"txt2HorizontalOffset", "tabComSet2", G::Compact, Ed, "CheckBox3", "", 316, 0, V::SignedWord, 2,
     C::Number, 0},
    {"txt2VerticalOffset", "tabComSet2", G::Compact, Ed, "CheckBox4", "", 315, 0, V::SignedWord, 2, C::Number,
     0},
    {"txtZPrintWidth", "tabZPL", G::Zpl, Ed, "chkRwFlag_ZplZPrintWidth", "print_width", 0, 0, V::None, 0,
     C::Length, 0},
    {"txtZControlPrefix", "tabZPL", G::Zpl, Ed, "chkRwFlag_ZplZControlPrefix", "control_prefix", 317, 0,
     V::Text, 1, C::Plain, 1},
    {"txtZFormatPrefix", "tabZPL", G::Zpl, Ed, "chkRwFlag_ZplZFormatPrefix", "format_prefix", 318, 0, V::Text,
     1, C::Plain, 1},
    {"txtZDelimiterChar", "tabZPL", G::Zpl, Ed, "chkRwFlag_ZplZDelimiterChar", "delimiter_char", 319, 0,
     V::Text, 1, C::Plain, 1},
    {"txtZLabelTop", "tabZPL", G::Zpl, Ed, "chkRwFlag_ZplZLabelTop", "", 0, 0, V::None, 0, C::None, 0},
    {"txtZLeftPosition", "tabZPL", G::Zpl, Ed, "chkRwFlag_ZplZLeftPosition", "", 0, 0, V::None, 0, C::None,
     0},
    {"cmbDControlCodes", "tabDPL", G::Dpl, Cb, "chkRwFlag_DplDControlCodes", "control_codes", 325, 0, V::Byte,
     1, C::Code, 0},
    {"DynamicPara_UserCodeSoh", "tabDPL", G::Dpl, Ed, "", "soh_code", 461, 0, V::Byte, 1, C::Plain, 0},
    {"DynamicPara_UserCodeStx", "tabDPL", G::Dpl, Ed, "", "stx_code", 462, 0, V::Byte, 1, C::Plain, 0},
    {"DynamicPara_UserCodeCr", "tabDPL", G::Dpl, Ed, "", "cr_code", 463, 0, V::Byte, 1, C::Plain, 0},
    {"DynamicPara_UserCodeCntby", "tabDPL", G::Dpl, Ed, "", "cntby_code", 464, 0, V::Byte, 1, C::Plain, 0},
    {"txtDLabelWidth", "tabDPL", G::Dpl, Ed, "chkRwFlag_DplDLabelWidth", "label_width", 204, 0, V::Word, 2,
     C::Length, 0},
    {"txtDColumnOffse", "tabDPL", G::Dpl, Ed, "chkRwFlag_DplDColumnOffse", "column_offset", 316, 0,
     V::SignedWord, 2, C::Length, 0},
    {"txtDRowOffset", "tabDPL", G::Dpl, Ed, "chkRwFlag_DplDRowOffset", "row_offset", 315, 0, V::SignedWord, 2,
     C::Length, 0},
    {"cbbBaudRate", "tabRS232", G::Rs232, Cb, "chkRwFlag_CommBaudRate", "com_baud", 108, 0, V::Dword, 4,
     C::Item, 0},
    {"cbbDataBits", "tabRS232", G::Rs232, Cb, "chkRwFlag_CommDataBits", "com_wordlength", 111, 0, V::Byte, 1,
     C::Item, 0},
    {"cbbParity", "tabRS232", G::Rs232, Cb, "chkRwFlag_CommParity", "com_parity", 109, 0, V::Byte, 1, C::Code,
     0},
    {"cmbFlowControl", "tabRS232", G::Rs232, Cb, "chkRwFlag_CommFlowControl", "com_flow", 112, 0, V::Byte, 1,
     C::Code, 0},
    {"cbbStopBits", "tabRS232", G::Rs232, Cb, "chkRwFlag_CommStopBits", "com_stopbits", 110, 0, V::Byte, 1,
     C::Code, 0},
    {"cmbBtSwitch", "tabBT", G::Bluetooth, Cb, "chkRwFlag_BtSwitch", "bt_switch", 138, 0, V::Byte, 1,
     C::Device, 0},
    {"txtBTName", "tabBT", G::Bluetooth, Ed, "chkRwFlag_BtName", "bt_name", 104, 0, V::Text, 32, C::Plain,
     16},
    {"txtBTPWD", "tabBT", G::Bluetooth, Ed, "chkRwFlag_BtPwd", "bt_pwd", 105, 0, V::Text, 32, C::Plain, 4},
    {"txtBT_MAC", "tabBT", G::Bluetooth, Mc, "chkRwFlag_BtMacAddr", "bt_mac", 107, 0, V::Block, 6, C::Mac, 0},
    {"cmbBtSimplePairing", "tabBT", G::Bluetooth, Cb, "chkRwFlag_BtSimplePairing", "bt_simple_pairing", 106,
     0, V::Byte, 1, C::Device, 0},
    {"cmbNetSwitch", "tabNet", G::Ethernet, Cb, "chkRwFlag_EthSwitch", "ethernet_switch", 131, 0, V::Byte, 1,
     C::Device, 0},
    {"cmbDHCP", "tabNet", G::Ethernet, Cb, "chkRwFlag_EthDhcp", "eth_dhcp", 100, 0, V::Byte, 1, C::Code, 0},
    {"txtIP", "tabNet", G::Ethernet, Ad, "chkRwFlag_EthIp", "eth_ip", 101, 0, V::Block, 4, C::Address, 0},
    {"txtSN", "tabNet", G::Ethernet, Ad, "chkRwFlag_EthSubNetmask", "eth_mask", 102, 0, V::Block, 4,
     C::Address, 0},
    {"txtGate", "tabNet", G::Ethernet, Ad, "chkRwFlag_EthGateway", "eth_gateway", 103, 0, V::Block, 4,
     C::Address, 0},
    {"txtIP_MAC", "tabNet", G::Ethernet, Mc, "chkRwFlag_EthMacAddr", "eth_mac", 113, 0, V::Block, 6, C::Mac,
     0},
    {"cmbWSwitch", "tabWifi", G::Wifi, Cb, "chkRwFlag_WifiSwitch", "wlan_switch", 132, 0, V::Byte, 1,
     C::Device, 0},
    {"txtWName", "tabWifi", G::Wifi, Ed, "chkRwFlag_WifiName", "wlan_ssid", 124, 122, V::Text, 32, C::Plain,
     32},
    {"txtWPWD", "tabWifi", G::Wifi, Ed, "chkRwFlag_WifiPwd", "wlan_key", 125, 123, V::Text, 32, C::Plain, 20},
    {"cmbWifiMode", "tabWifi", G::Wifi, Cb, "chkRwFlag_WifiMode", "wlan_mod", 120, 0, V::Byte, 1, C::Code, 0},
    {"cmbWifiDhcp", "tabWifi", G::Wifi, Cb, "chkRwFlag_WifiDhcp", "wlan_dhcp", 130, 0, V::Byte, 1, C::Code,
     0},
    {"txtWIP", "tabWifi", G::Wifi, Ad, "chkRwFlag_WifiIp", "wlan_ip", 129, 128, V::Block, 4, C::Address, 0},
    {"txtWSN", "tabWifi", G::Wifi, Ad, "chkRwFlag_WifiSubNetmask", "wlan_mask", 134, 155, V::Block, 4,
     C::Address, 0},
    {"txtWGate", "tabWifi", G::Wifi, Ad, "chkRwFlag_WifiGateway", "wlan_gateway", 133, 154, V::Block, 4,
     C::Address, 0},
    {"txtWMAC", "tabWifi", G::Wifi, Mc, "chkRwFlag_WifiMacAddr", "wlan_mac", 147, 0, V::Block, 6, C::Mac, 0},
    {"cmbWifiAP_PwdNeeded", "tabWifi", G::Wifi, Cb, "chkRwFlag_WifiPwdNeeded", "wlan_key_require", 121, 0,
     V::Byte, 1, C::Device, 0},
    {"cmbDpi", "tabOtherA", G::Other, Cb, "", "dpi", 253, 0, V::Word, 2, C::Item, 0},
    {"cmbCodepage", "tabOtherA", G::Other, Cb, "", "code_page", 322, 0, V::Word, 2, C::Code, 0},
};

constexpr bool sameText(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr int indexOf(const char *control)
{
    for (int i = 0; i < int(std::size(Rows)); ++i) {
        if (sameText(Rows[i].control, control))
            return i;
    }
    return -1;
}
} // namespace param_table

/// A control name of the parameter table, checked while compiling: a name that is
/// not a row of the table does not build.
struct ControlName {
    consteval ControlName(const char *name) : index(param_table::indexOf(name))
    {
        if (index < 0)
            throw "not a row of the parameter table"; // a compile error in a constant evaluation
    }
    int index;
    const ParamSpec &spec() const { return param_table::Rows[index]; }
    QString text() const { return QLatin1String(spec().control); }
};

/// Every row of the table, in order.
inline constexpr std::span<const ParamSpec> ParamTable()
{
    return param_table::Rows;
}

/// The row of a control named at run time (command line, parameter files); null when
/// the table has no such row.
const ParamSpec *FindParamSpec(const QString &control);
