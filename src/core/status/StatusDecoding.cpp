/*
 * Turns the printer's raw status bytes into condition keys and rates each key's severity for
 * display. ChooseStatusDecoding picks how a bit is read from the protocol generation and the
 * printer's traits. StatusConditionKeys walks the constant bit table in order and takes at most
 * one key per row under that decoding. StatusShownKeys adds the "PState0" fallback, and SeverityOf
 * sorts any key into error, normal or warning.
 */
#include "status/StatusDecoding.h"

#include <array>

namespace {

// One table row: the byte and mask to test and the key each decoding reports; a null pointer means
// that decoding reports nothing for the bit.
struct StatusBit {
    int byte;
    quint8 mask;
    const char *activeHigh; // condition when the bit is 1
    const char *activeLow;  // condition when the bit is 0 (nullptr: none)
    const char *wifiOnly;   // active-low condition of printers that report Wi-Fi
};

// Row order (byte 0 first, low bit first) is the order of the returned keys; bits without a row,
// such as 0x01 and 0x04 of byte 0, are never reported.
constexpr std::array<StatusBit, 14> StatusBits = {{
    {0, 0x02, "PState1", "PState1", nullptr},
    {0, 0x08, "PState3", "PState3", nullptr},
    {0, 0x10, "Lang_PState_Printing", nullptr, nullptr},
    {0, 0x20, "PState5", "PState5", nullptr},
    {0, 0x40, "PState6", "PState6", nullptr},
    {0, 0x80, "PState7", "PState7", nullptr},
    {1, 0x01, "Lang_PState_LabelCalibrating", nullptr, nullptr},
    {1, 0x02, "PState9", "PState9", nullptr},
    {1, 0x08, "Lang_PState_MemoryWriteError", nullptr, nullptr},
    {1, 0x10, "Lang_PState_LabelSeizing", nullptr, nullptr},
    {1, 0x20, "PState13", "PState13", nullptr},
    {1, 0x40, "Lang_PState_RibbonNearEnd", nullptr, "Lang_PState_WifiUnLink"},
    {1, 0x80, "Lang_PState_PaperNearEnd", nullptr, nullptr},
    {2, 0x01, "PState16", "PState16", nullptr},
}};

} // namespace

StatusDecoding ChooseStatusDecoding(int protocolGeneration, const PrinterTraits &printer)
{
    // Generation 1 decides alone; the printer's traits only choose between the two active-low
    // variants.
    if (protocolGeneration == 1)
        return StatusDecoding::ActiveHigh;
    if (printer.has(QStringLiteral("FTNNo_ZdzccdType1")) || printer.inKeyParams())
        return StatusDecoding::ActiveLowWithWifi;
    return StatusDecoding::ActiveLow;
}

QStringList StatusConditionKeys(const QByteArray &status, StatusDecoding decoding)
{
    QStringList keys;
    for (const StatusBit &bit : StatusBits) {
        // A byte beyond the reply reads as 0, so under an active-low decoding every missing bit
        // becomes a condition: an empty array under ActiveLow yields the key of every row that has
        // an activeLow text.
        const quint8 byte = bit.byte < status.size() ? quint8(status.at(bit.byte)) : 0;
        const bool set = (byte & bit.mask) != 0;
        const char *key = nullptr;
        // A set bit counts only under ActiveHigh; otherwise a cleared bit gives activeLow, or,
        // when that is null, wifiOnly under ActiveLowWithWifi alone. Example: byte 1 = 0x00 gives
        // "Lang_PState_WifiUnLink" for the 0x40 row with Wi-Fi and nothing without it.
        if (decoding == StatusDecoding::ActiveHigh)
            key = set ? bit.activeHigh : nullptr;
        else if (!set)
            key = bit.activeLow ? bit.activeLow
                                : (decoding == StatusDecoding::ActiveLowWithWifi ? bit.wifiOnly : nullptr);
        if (key)
            keys.append(QString::fromLatin1(key));
    }
    return keys;
}

QStringList StatusShownKeys(const QByteArray &status, int count, StatusDecoding decoding)
{
    const QStringList keys = StatusConditionKeys(status, decoding);
    // A count of 0 or less returns the empty list, so a reading with no bytes never shows
    // "PState0".
    if (keys.isEmpty() && count > 0)
        return {QStringLiteral("PState0")};
    return keys;
}

StatusSeverity SeverityOf(const QString &key)
{
    static const QStringList errors = {QStringLiteral("PState1"),  QStringLiteral("PState3"),
                                       QStringLiteral("PState5"),  QStringLiteral("PState6"),
                                       QStringLiteral("PState9"),  QStringLiteral("PState13"),
                                       QStringLiteral("Lang_PState_MemoryWriteError")};
    static const QStringList normal = {QStringLiteral("PState0"), QStringLiteral("Lang_PState_Printing"),
                                       QStringLiteral("Lang_PState_LabelCalibrating")};
    // Exact matches only; any key in neither list, unknown ones included, is a warning.
    if (errors.contains(key))
        return StatusSeverity::Error;
    if (normal.contains(key))
        return StatusSeverity::Normal;
    return StatusSeverity::Warning;
}
