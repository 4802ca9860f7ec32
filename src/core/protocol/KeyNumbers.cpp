/*
 * Maps each key number to the kind its value is read and written with, the value's byte length,
 * and the matching bare name in text frames. Lookup walks the table by number. Texts use
 * KeyTextLength, and blocks are 4 or 6 bytes.
 */
#include "protocol/KeyNumbers.h"

#include "protocol/CommandLayer.h"

#include <algorithm>

const QList<KeyNumberInfo> &KeyNumberTable()
{
    // Built once on the first call and shared by every later call. Entries stay in ascending
    // number order, with each number appearing once. Several numbers share a twin name (wlan_ssid,
    // print_mode, sensor_select), so a twin does not identify a single key. An empty twin means
    // the item has no text-frame counterpart.
    static const QList<KeyNumberInfo> table = {
        {1, KindText, KeyTextLength, "serial_no"},       {3, KindText, KeyTextLength, "company"},
        {4, KindText, KeyTextLength, "printer"},         {8, KindText, KeyTextLength, "model"},
        {100, KindByte, 1, "eth_dhcp"},                  {101, KindBlock, 4, "eth_ip"},
        {102, KindBlock, 4, "eth_mask"},                 {103, KindBlock, 4, "eth_gateway"},
        {104, KindText, KeyTextLength, "bt_name"},       {105, KindText, KeyTextLength, "bt_pwd"},
        {106, KindByte, 1, ""},                          {107, KindBlock, 6, "bt_mac"},
        {108, KindDword, 4, "com_baud"},                 {109, KindByte, 1, "com_parity"},
        {110, KindByte, 1, "com_stopbits"},              {111, KindByte, 1, "com_wordlength"},
        {112, KindByte, 1, "com_flow"},                  {113, KindBlock, 6, "eth_mac"},
        {120, KindByte, 1, "wlan_mod"},                  {121, KindByte, 1, "wlan_key_require"},
        {122, KindText, KeyTextLength, "wlan_ssid"},     {123, KindText, KeyTextLength, "wlan_key"},
        {124, KindText, KeyTextLength, "wlan_ssid"},     {125, KindText, KeyTextLength, "wlan_key"},
        {128, KindBlock, 4, "wlan_ip"},                  {129, KindBlock, 4, "wlan_ip"},
        {130, KindByte, 1, "wlan_dhcp"},                 {131, KindByte, 1, "ethernet_switch"},
        {132, KindByte, 1, "wlan_switch"},               {133, KindBlock, 4, "wlan_gateway"},
        {134, KindBlock, 4, "wlan_mask"},               {138, KindByte, 1, "bt_switch"},
        {147, KindBlock, 6, "wlan_mac"},                 {154, KindBlock, 4, "wlan_gateway"},
        {155, KindBlock, 4, "wlan_mask"},               {202, KindWord, 2, "speed"},
        {203, KindByte, 1, "density"},                   {204, KindWord, 2, "label_width"},
        {206, KindByte, 1, "media_sensor"},              {208, KindWord, 2, "tear_off"},
        {209, KindByte, 1, "media_power_up"},            {210, KindWord, 2, "max_length"},
        {213, KindByte, 1, "print_mode"},                {236, KindByte, 1, "reprint_after_error"},
        {241, KindByte, 1, "head_close"},                {242, KindByte, 1, "sensor_select"},
        {253, KindWord, 2, "dpi"},                       {256, KindByte, 1, "print_mode"},
        {258, KindText, KeyTextLength, ""},              {262, KindByte, 1, "print_mode"},
        {312, KindByte, 1, "ppl"},                       {313, KindByte, 1, "sw_ribbon"},
        {315, KindWord, 2, "row_offset"},                {316, KindWord, 2, "column_offset"},
        {317, KindText, KeyTextLength, "control_prefix"}, {318, KindText, KeyTextLength, "format_prefix"},
        {319, KindText, KeyTextLength, "delimiter_char"}, {322, KindWord, 2, "code_page"},
        {325, KindByte, 1, "control_codes"},             {403, KindByte, 1, "buzzer"},
        {404, KindByte, 1, ""},                          {410, KindByte, 1, "print_mode"},
        {434, KindByte, 1, "sensor_select"},             {436, KindByte, 1, "autoform_switch"},
        {444, KindByte, 1, ""},                          {461, KindByte, 1, "soh_code"},
        {462, KindByte, 1, "stx_code"},                  {463, KindByte, 1, "cr_code"},
        {464, KindByte, 1, "cntby_code"},                {467, KindByte, 1, "display_language"},
        {474, KindDword, 4, "sw_ether"},
    };
    return table;
}

std::optional<KeyNumberInfo> FindKeyNumber(quint16 number)
{
    const auto &table = KeyNumberTable();
    // A linear search on the number alone. Since numbers are unique, the first match is the only
    // one.
    const auto it = std::find_if(table.begin(), table.end(),
                                 [number](const KeyNumberInfo &k) { return k.number == number; });
    // An unlisted number, such as 2, gives nullopt, so callers must check before using the kind or
    // length.
    if (it == table.end())
        return std::nullopt;
    // Returns a copy of the entry. Its twin points at a string literal, so it stays valid for the
    // whole run.
    return *it;
}
