/*
 * Builds a fresh map of factory settings keyed by setting name. It first copies three fixed
 * name/value tables into the map in order, replacing the %MODEL% placeholder with the given model.
 * It then adds the entries that depend on the model or the generation. QMap::insert overwrites an
 * existing key, so an entry added later wins over an earlier one with the same name. The tables
 * themselves are never changed.
 */
#include "DefaultValues.h"

#include <utility>

namespace vexel::sim {

namespace {

using Pair = std::pair<const char *, const char *>;

// Identity, interfaces and network.
const Pair identityAndLinks[] = {
    {"company", "Vexel"},
    {"version", "1.4.2"},
    {"serial_no", "VX24010042"},
    {"sw_ether", "on"},
    {"sw_com", "on"},
    {"com_baud", "115200"},
    {"com_parity", "None"},
    {"com_stopbits", "1"},
    {"com_wordlength", "8"},
    {"com_flow", "RTS/CTS"},
    {"bt_baud", "115200"},
    {"bt_name", "%MODEL%-BT"},
    {"bt_pwd", "0000"},
    {"bt_mac", "02:56:58:00:42:01"},
    {"bt_simple_pairing", "on"},
    {"bt_multiconn", "off"},
    {"bt_randomaddr", "off"},
    {"bt_svcmask", "000f"},
    {"bt_switch", "on"},
    {"bt_get_version", "BT-2.4.1"},
    {"eth_dhcp", "off"},
    {"eth_ip", "192.168.1.100"},
    {"eth_mask", "255.255.255.0"},
    {"eth_gateway", "192.168.1.1"},
    {"eth_mac", "02:56:58:00:42:02"},
    {"ethernet_switch", "on"},
    {"eth_switch", "on"},
    {"wlan_ssid", "workshop"},
    {"wlan_key", "vexel-wifi"},
    {"wlan_dhcp", "on"},
    {"wlan_ip", "192.168.1.101"},
    {"wlan_mask", "255.255.255.0"},
    {"wlan_gateway", "192.168.1.1"},
    {"wlan_mac", "02:56:58:00:42:03"},
    {"get_wlan_mac", "02:56:58:00:42:03"},
    {"wlan_mod", "sta"},
    {"wlan_switch", "off"},
    {"wlan_encry", "wpa2"},
    {"wlan_key_require", "on"},
};

// Printing, layout and printer-language settings.
const Pair printSettings[] = {
    {"dpi", "203"},
    {"dpl", "off"},
    {"heat_adj", "0"},
    {"density", "8"},
    {"speed", "4"},
    {"sw_ribbon", "on"},
    {"sw_cutter", "off"},
    {"sw_peeloff", "off"},
    {"pwm", "50"},
    {"dis_of_tearoff", "0"},
    {"dis_of_thermal", "0"},
    {"lcd_language", "english"},
    {"lcd_pwd", "0000"},
    {"darkness", "8"},
    {"print_speed", "4"},
    {"label_width", "832"},
    {"control_codes", "standard"},
    {"column_offset", "0"},
    {"row_offset", "0"},
    {"soh_code", "1"},
    {"stx_code", "2"},
    {"cr_code", "13"},
    {"cntby_code", "94"},
    {"control_prefix", "~"},
    {"format_prefix", "^"},
    {"delimiter_char", ","},
    {"print_width", "832"},
    {"label_top", "0"},
    {"left_position", "0"},
    {"buzzer", "2"},
    {"ppl", "TSC"},
    {"media_sensor", "gap"},
    {"max_length", "2000"},
    {"print_mode", "tear"},
    {"reprint_after_error", "on"},
    {"media_power_up", "feed"},
    {"head_close", "feed"},
    {"tear_off", "0"},
    {"sensor_select", "auto"},
    {"unit", "mm"},
    {"paper_width", "104"},
    {"paper_height", "150"},
    {"reference_x", "0"},
    {"reference_y", "0"},
    {"offset", "0"},
    {"shift_x", "0"},
    {"shift_y", "0"},
    {"country_code", "001"},
    {"code_page", "1"},
    {"cut_piece", "1"},
    {"direction", "0"},
    {"mirron", "off"},
    {"display_language", "0"},
};

// Counters, storage, clock, display and accessories.
const Pair countersAndTools[] = {
    {"mileage", "1000"},
    {"cutter_cnt", "12"},
    {"get_counter cut", "12"},
    {"get_counter heat", "25400"},
    {"used_capacity", "1024"},
    {"free_capacity", "7168"},
    {"use_capacity", "1024"},
    {"remain_capacity", "7168"},
    {"autoform_switch", "off"},
    {"lcd_logo_capacity", "65536"},
    {"calibration_paper_len", "1200"},
    {"calibration_gap_len", "24"},
    {"lcd_mcu_ver", "LCD-1.0.3"},
    {"lcd_osd_ver", "OSD-1.0.1"},
    {"pack_length", "1024"},
    {"timestamp", "1704067200"},
    {"year", "2024"},
    {"month", "01"},
    {"date", "01"},
    {"hour", "08"},
    {"minute", "00"},
    {"second", "00"},
    {"time_zone", "0"},
    {"rfid_wr", "0"},
    {"rfid_read_power", "20"},
    {"rfid_write_power", "20"},
    {"rfid_pos_offset", "0"},
    {"V00", "0"},
    {"V01", "0"},
    {"V02", "0"},
    {"V03", "0"},
    {"V04", "0"},
};

// N is deduced from the array's type, so every table is walked to its end without a separate
// count.
template <std::size_t N>
void addAll(QMap<QByteArray, QByteArray> &values, const Pair (&pairs)[N], const QByteArray &model)
{
    // Each value is copied into a new QByteArray before replace runs, because replace edits in
    // place and the literal must stay as it is. For example, the model "VX-D200V" turns
    // "%MODEL%-BT" into "VX-D200V-BT", while values without the placeholder pass through
    // unchanged.
    for (const Pair &pair : pairs)
        values.insert(pair.first, QByteArray(pair.second).replace("%MODEL%", model));
}

} // namespace

// Only generation 1 gets the key-number values; any other number, including 0 or 3, gets the
// text-printer values.
QMap<QByteArray, QByteArray> defaultValues(int generation, const QByteArray &model)
{
    // A new map is built on every call, so a caller can change its copy without affecting later
    // calls.
    QMap<QByteArray, QByteArray> values;
    // The tables are added in this order, so a name repeated in a later table keeps the later
    // value.
    addAll(values, identityAndLinks, model);
    addAll(values, printSettings, model);
    addAll(values, countersAndTools, model);
    // Both names carry the model bytes exactly as given, with no placeholder replacement. They are
    // inserted after the tables, so they win over any table entry of the same name.
    values.insert("printer", model);
    values.insert("model", model);
    // The utility tells the two printer generations apart by "V20" / "V10" in this text.
    values.insert("printer_version", generation == 1 ? "V20.03.01" : "V10.05.02");
    // Five raw status bytes: the key-number printer reports conditions as set bits,
    // the text printer as cleared bits, so "all clear" differs between them.
    values.insert("printer_status", QByteArray(5, generation == 1 ? '\x00' : '\xff'));
    // The map is returned by value, and each caller gets its own settings.
    return values;
}

} // namespace vexel::sim
