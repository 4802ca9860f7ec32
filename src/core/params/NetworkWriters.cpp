// The Bluetooth, Ethernet and Wi-Fi writers. The interface switches, simple pairing
// and the password-needed value go through the device object on the open port.
#include "params/ParamWriter.h"

#include "model/BtNameCodec.h"
#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"

#include <algorithm>

namespace
{

enum DeviceValue { EthSwitch, WlanSwitch, BtSwitch, BtSimplePairing, WlanKeyRequire };

QString L(const char *text)
{
    return QLatin1String(text);
}

bool allFilled(const QStringList &parts, int count)
{
    if (parts.size() < count)
        return false;
    return std::all_of(parts.begin(), parts.begin() + count,
                       [](const QString &p) { return !p.trimmed().isEmpty(); });
}

// Box texts as bytes; a box that is not a number in `base` makes the whole value
// unsendable. Numbers above 255 keep their low byte.
std::optional<QByteArray> boxBytes(const QStringList &parts, int count, int base)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const uint value = parts.at(i).trimmed().toUInt(&ok, base);
        if (!ok)
            return std::nullopt;
        bytes.append(char(value & 0xFF));
    }
    return bytes;
}

QStringList trimmed(const QStringList &parts, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(parts.at(i).trimmed());
    return out;
}

} // namespace

void ParamWriter::writeDeviceSwitch(const char *control, int which)
{
    bool found = false;
    const QString value = code(control, &found);
    if (!found)
        return;
    log(L(control) + QStringLiteral(" through the device object = ") + value);
    TDevPrt &d = device();
    switch (which) {
    case EthSwitch:
        d.WriteEthSwitch(false, value);
        break;
    case WlanSwitch:
        d.WriteWlanSwitch(false, value);
        break;
    case BtSwitch:
        d.WriteBtSwitch(false, value);
        break;
    case BtSimplePairing:
        d.WriteBtSimplePairing(false, value);
        break;
    default:
        d.WriteWlanKeyRequire(false, value);
        break;
    }
}

void ParamWriter::writeAddress(const char *control, const char *key, quint16 keyNo)
{
    if (!flagged(control))
        return;
    const QStringList &parts = row(control).parts;
    if (!allFilled(parts, 4))
        return;
    if (text()) {
        setValue(key, trimmed(parts, 4).join(QLatin1Char('.')));
        return;
    }
    std::optional<QByteArray> bytes = boxBytes(parts, 4, 10);
    if (!bytes) {
        log(QStringLiteral("not an address, not written: ") + L(key));
        return;
    }
    // Only the key-parameter printers keep an address in box order.
    if (!m_page.env.in("ModelGroupKeyParams"))
        std::reverse(bytes->begin(), bytes->end());
    keyBlock(keyNo, *bytes);
}

void ParamWriter::writeBluetooth()
{
    const PageEnv &env = m_page.env;
    if (flagged("cmbBtSwitch") && row("cmbBtSwitch").visible)
        writeDeviceSwitch("cmbBtSwitch", BtSwitch);
    const QString name = row("txtBTName").text.trimmed();
    if (flagged("txtBTName") && !name.isEmpty() &&
        (env.has("FTNNo_Bluetooth_0_Name") || env.in("ModelGroupKeyParams"))) {
        if (!text())
            keyText(104, name);
        else if (env.has("FTNNo_Bluetooth_0_NameCode1"))
            setValue("bt_name", QString::fromLatin1(FormEncodeName(name)), true);
        else
            setValue("bt_name", name, true);
    }
    if (flagged("cmbBtSimplePairing") && row("cmbBtSimplePairing").enabled)
        writeDeviceSwitch("cmbBtSimplePairing", BtSimplePairing);
    if (flagged("txtBTPWD")) {
        if (text())
            setValue("bt_pwd", row("txtBTPWD").text, true);
        else
            keyText(105, row("txtBTPWD").text);
    }
}

void ParamWriter::writeEthernet()
{
    const PageEnv &env = m_page.env;
    if (env.has("FTNNo_Port_ETHType1__N"))
        return;
    if (flagged("cmbNetSwitch") && (env.has("FTNNo_eth_Switch_1") || env.in("ModelGroupKeyParams")) &&
        row("cmbNetSwitch").visible)
        writeDeviceSwitch("cmbNetSwitch", EthSwitch);
    bool found = false;
    if (flagged("cmbDHCP")) {
        const QString c = code("cmbDHCP", &found);
        if (found)
            number("eth_dhcp", 100, KindByte, c);
    }
    // With DHCP the printer takes its addresses from the network: the boxes stay unsent.
    if (row("cmbDHCP").combo.index == DhcpOffMarker) {
        writeAddress("txtIP", "eth_ip", 101);
        writeAddress("txtSN", "eth_mask", 102);
        writeAddress("txtGate", "eth_gateway", 103);
    }
    // The MAC address is written only by the factory, which unlocks its boxes.
    const TTyp_RwFlag *macFlag = m_page.flag(QStringLiteral("chkRwFlag_EthMacAddr"));
    const ParamRow &mac = row("txtIP_MAC");
    if (macFlag && macFlag->shown && macFlag->checked && mac.enabled && allFilled(mac.parts, 6)) {
        if (text()) {
            setValue("eth_mac", trimmed(mac.parts, 6).join(QLatin1Char(':')));
        } else if (const std::optional<QByteArray> bytes = boxBytes(mac.parts, 6, 16)) {
            keyBlock(113, *bytes);
        }
    }
}

void ParamWriter::writeWifi()
{
    const PageEnv &env = m_page.env;
    if (env.has("FTNNo_Port_WifiType1__N"))
        return;
    if (flagged("cmbWSwitch") && row("cmbWSwitch").visible)
        writeDeviceSwitch("cmbWSwitch", WlanSwitch);
    bool found = false;
    if (flagged("cmbWifiMode")) {
        const QString c = code("cmbWifiMode", &found);
        if (found && text())
            setValue("wlan_mod", c, true);
        else if (found)
            number("wlan_mod", 120, KindByte, c);
    }
    const bool ap = code("cmbWifiMode") == m_page.lists.CodeWifiAp();
    if (flagged("cmbWifiDhcp")) {
        const QString c = code("cmbWifiDhcp", &found);
        if (found && text())
            setValue("wlan_dhcp", c, true);
        else if (found)
            number("wlan_dhcp", 130, KindByte, c);
    }
    if (row("cmbWifiDhcp").combo.index == DhcpOffMarker) {
        writeAddress("txtWIP", "wlan_ip", ap ? 128 : 129);
        writeAddress("txtWSN", "wlan_mask", ap ? 155 : 134);
        writeAddress("txtWGate", "wlan_gateway", ap ? 154 : 133);
    }
    struct Text {
        const char *control, *key;
        quint16 staKey, apKey;
    };
    for (const Text &t : {Text{"txtWName", "wlan_ssid", 124, 122}, Text{"txtWPWD", "wlan_key", 125, 123}}) {
        if (!flagged(t.control))
            continue;
        if (text())
            setValue(t.key, row(t.control).text, true);
        else
            keyText(ap ? t.apKey : t.staKey, row(t.control).text);
    }
    if (flagged("cmbWifiAP_PwdNeeded") && row("cmbWifiAP_PwdNeeded").visible)
        writeDeviceSwitch("cmbWifiAP_PwdNeeded", WlanKeyRequire);
}
