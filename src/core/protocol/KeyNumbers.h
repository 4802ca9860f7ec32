#pragma once
// Key numbers of key-number frames (getkey/setkey), with the value kind each is
// read and written with. Texts always travel with the length 32.

#include <QList>
#include <QtGlobal>

#include <optional>

namespace KeyNo {
inline constexpr quint16 SerialNo = 1, Company = 3, PrinterName = 4, ModelName = 8;
inline constexpr quint16 EthDhcp = 100, EthIp = 101, EthMask = 102, EthGateway = 103;
inline constexpr quint16 BtName = 104, BtPwd = 105, BtSimplePairing = 106, BtMac = 107;
inline constexpr quint16 ComBaud = 108, ComParity = 109, ComStopBits = 110, ComWordLength = 111,
                         ComFlow = 112;
inline constexpr quint16 EthMac = 113;
inline constexpr quint16 WlanMode = 120, WlanKeyRequire = 121;
inline constexpr quint16 WlanSsidA = 122, WlanKeyA = 123, WlanSsidB = 124, WlanKeyB = 125;
inline constexpr quint16 WlanIpA = 128, WlanIpB = 129, WlanDhcp = 130;
inline constexpr quint16 EthernetSwitch = 131, EthSwitch = 131, WlanSwitch = 132;
// Station (B) and access-point (A) addresses.
inline constexpr quint16 WlanGatewayB = 133, WlanMaskB = 134, WlanGatewayA = 154, WlanMaskA = 155;
inline constexpr quint16 BtSwitch = 138, WlanMac = 147;
inline constexpr quint16 Speed = 202, Density = 203, LabelWidth = 204, MediaSensor = 206, TearOff = 208,
                         MediaPowerUp = 209, MaxLength = 210;
inline constexpr quint16 PrintModeA = 213, PrintModeB = 410, PrintModeC = 434;
inline constexpr quint16 ReprintAfterError = 236, HeadClose = 241;
inline constexpr quint16 SensorSelect = 242, SensorSelectKeyParams = 434;
inline constexpr quint16 Dpi = 253, PrintMode = 256, PrintModeSecond = 262, HeadMaker = 258;
inline constexpr quint16 PrinterLanguage = 312, RibbonSwitch = 313, RowOffset = 315, ColumnOffset = 316;
inline constexpr quint16 ControlPrefix = 317, FormatPrefix = 318, DelimiterChar = 319;
inline constexpr quint16 CodePage = 322, ControlCodes = 325, Buzzer = 403, BuzzerVolume = 404;
inline constexpr quint16 AutoformSwitch = 436, RibbonParameter = 444;
inline constexpr quint16 SohCode = 461, StxCode = 462, CrCode = 463, CntbyCode = 464;
inline constexpr quint16 DisplayLanguage = 467, InterfaceSwitches = 474;
} // namespace KeyNo

/// Length of text values in key-number frames.
inline constexpr int KeyTextLength = 32;

struct KeyNumberInfo {
    quint16 number;
    int kind;        // KeyKind
    int length;      // bytes of the value
    const char *twin; // bare name of the same item in text frames, or empty
};

/// Every key number the program uses, in ascending order.
const QList<KeyNumberInfo> &KeyNumberTable();
std::optional<KeyNumberInfo> FindKeyNumber(quint16 number);
