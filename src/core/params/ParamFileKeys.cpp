/*
 * Lists every parameter-file key with the page row it fills and, for address rows, the box it
 * fills. A single table fixes the parameter-file order, and the default-settings store's order is
 * derived from it by moving one block. Both orders are handed out as spans over storage that lasts
 * for the whole program. Each key's form, an index or a text, follows from the kind of row in the
 * parameter table. Compact-page keys are recognised by their name prefix alone.
 */
#include "params/ParamFileKeys.h"

#include <vector>

namespace
{

// clang-format off
constexpr FileKey FileOrder[] = {
    {"_Ribbon", "cmbRibbon", -1},
    {"_ZPrintMode", "cmbZPrintMode", -1},
    {"_Maximumlen", "txtMaxiMumLen", -1},
    {"_TearOff", "txtTearOff", -1},
    {"_ZMediaPowerUp", "cmbZMediaPowerUp", -1},
    {"_ZHeadClose", "cmbZHeadClose", -1},
    {"_PPL", "cmbProtocol", -1},
    {"_Speed", "cmbPrintSpeed", -1},
    {"_Density", "txtDensity", -1},
    {"_PaperSensor", "cmbPaperSensor", -1},
    {"_SensorSelect", "cmbSensorSelect", -1},
    {"_Buzzer", "cmbBuzzerVolume", -1},
    {"_ReprintWhenError", "cmbReprintAfterError", -1},
    {"_HeatAdjust", "cmbHeatAdj", -1},
    {"_ZPrintWidth", "txtZPrintWidth", -1},
    {"_ZControlPrefix", "txtZControlPrefix", -1},
    {"_ZFormatPrefix", "txtZFormatPrefix", -1},
    {"_ZDelimiterChar", "txtZDelimiterChar", -1},
    {"_DLabelWidth", "txtDLabelWidth", -1},
    {"_DControlCodes", "cmbDControlCodes", -1},
    {"_DColumnOffse", "txtDColumnOffse", -1},
    {"_DRowOffset", "txtDRowOffset", -1},
    {"_DataBits", "cbbDataBits", -1},
    {"_BaudRate", "cbbBaudRate", -1},
    {"_Parity", "cbbParity", -1},
    {"_Flow", "cmbFlowControl", -1},
    {"_StopBits", "cbbStopBits", -1},
    {"page2_PrintMode", "cmbPrintMode", -1},
    {"page2_Riband", "cmbRiband", -1},
    {"page2_txtl2Density", "txtl2Density", -1},
    {"page2_txt2BuzzerVolume", "txt2BuzzerVolume", -1},
    {"page2_txt2HorizontalOffset", "txt2HorizontalOffset", -1},
    {"page2_txt2VerticalOffset", "txt2VerticalOffset", -1},
    {"_BTName", "txtBTName", -1},
    {"_BTPWD", "txtBTPWD", -1},
    {"_DHCP", "cmbDHCP", -1},
    {"_IP1", "txtIP", 0}, {"_IP2", "txtIP", 1}, {"_IP3", "txtIP", 2}, {"_IP4", "txtIP", 3},
    {"_SN1", "txtSN", 0}, {"_SN2", "txtSN", 1}, {"_SN3", "txtSN", 2}, {"_SN4", "txtSN", 3},
    {"_Gate1", "txtGate", 0}, {"_Gate2", "txtGate", 1}, {"_Gate3", "txtGate", 2}, {"_Gate4", "txtGate", 3},
    {"_WName", "txtWName", -1},
    {"_WPWD", "txtWPWD", -1},
    {"_WMOD", "cmbWifiMode", -1},
    {"_WDHCP", "cmbWifiDhcp", -1},
    {"_WIP1", "txtWIP", 0}, {"_WIP2", "txtWIP", 1}, {"_WIP3", "txtWIP", 2}, {"_WIP4", "txtWIP", 3},
    {"_WSN1", "txtWSN", 0}, {"_WSN2", "txtWSN", 1}, {"_WSN3", "txtWSN", 2}, {"_WSN4", "txtWSN", 3},
    {"_WGate1", "txtWGate", 0}, {"_WGate2", "txtWGate", 1}, {"_WGate3", "txtWGate", 2}, {"_WGate4", "txtWGate", 3},
};
// clang-format on

constexpr int FirstCompact = 27; // "page2_PrintMode"
// These three constants describe positions in FileOrder and are not checked against it. Inserting
// or removing a key before "_DHCP" shifts the blocks, and makeStoreOrder would then move the wrong
// keys without any error.
constexpr int CompactCount = 6;
constexpr int BluetoothCount = 2; // "_BTName", "_BTPWD" right after the compact keys

/// The store's order: the Bluetooth name and PIN ahead of the compact-page keys.
std::vector<FileKey> makeStoreOrder()
{
    // Copies the table in four runs, so every key appears exactly once. With 64 keys: 0–26 (27
    // keys up to "_StopBits"), 33–34 (the two Bluetooth keys), 27–32 (the six "page2_" keys), then
    // 35–63 (29 keys from "_DHCP").
    std::vector<FileKey> keys;
    const auto take = [&keys](int from, int count) {
        for (int i = from; i < from + count; ++i)
            keys.push_back(FileOrder[i]);
    };
    take(0, FirstCompact);
    take(FirstCompact + CompactCount, BluetoothCount);
    take(FirstCompact, CompactCount);
    // Everything after the Bluetooth pair keeps its place: 27 + 6 + 2 = 35, the index of "_DHCP".
    const int rest = FirstCompact + CompactCount + BluetoothCount;
    take(rest, int(std::size(FileOrder)) - rest);
    return keys;
}

} // namespace

std::span<const FileKey> ParamFileKeys()
{
    return FileOrder;
}

std::span<const FileKey> DefaultSettingsKeys()
{
    // Built once, on the first call; the span stays valid because it points into this static
    // vector.
    static const auto keys = makeStoreOrder();
    return keys;
}

FileForm FormOf(const FileKey &key)
{
    // Only combo rows store an item index; edits, including each address box, store their text.
    return key.control.spec().row == RowKind::Combo ? FileForm::Index : FileForm::Text;
}

bool IsCompactPageKey(const FileKey &key)
{
    // Tested on the file key, not on the control name, so only keys spelled "page2_..." count.
    return QLatin1String(key.key).startsWith(QLatin1String("page2_"));
}
