// The Bluetooth, Ethernet and Wi-Fi writers. The interface switches, simple pairing
// and the password-needed value go through the device object on the open port.
#include "params/ParamWriter.h"

#include "model/BtNameCodec.h"
#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"

#include <algorithm>

namespace
{

// Chooses which TDevPrt write writeDeviceSwitch makes; any value past BtSimplePairing falls to the
// password-needed write.
enum DeviceValue { EthSwitch, WlanSwitch, BtSwitch, BtSimplePairing, WlanKeyRequire };

QString L(const char *text)
{
    return QLatin1String(text);
}

// The first `count` parts must all be non-blank after trimming. Fewer parts than `count` gives
// false, and a count of 0 gives true.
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
    // A value of "300" in base 10 keeps its low byte, 0x2C. In base 16, "ff" gives 0xFF. The
    // caller must ensure there are at least `count` parts, which allFilled already checks.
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

// Assumes at least `count` parts, which callers check first with allFilled.
QStringList trimmed(const QStringList &parts, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(parts.at(i).trimmed());
    return out;
}

} // namespace

void ParamWriter::writeDeviceSwitch(ControlName control, int which)
{
    // Nothing is sent when the combo has no code or an earlier write failed. A device result of 1
    // is reported through sent as 0, and anything else as -1.
    bool found = false;
    const QString value = code(control, &found);
    if (!found || m_failed)
        return;
    log(control.text() + QStringLiteral(" through the device object = ") + value);
    TDevPrt &d = device();
    int result = 0;
    switch (which) {
    case EthSwitch:
        result = d.WriteEthSwitch(false, value);
        break;
    case WlanSwitch:
        result = d.WriteWlanSwitch(false, value);
        break;
    case BtSwitch:
        result = d.WriteBtSwitch(false, value);
        break;
    case BtSimplePairing:
        result = d.WriteBtSimplePairing(false, value);
        break;
    default:
        result = d.WriteWlanKeyRequire(false, value);
        break;
    }
    sent(result == 1 ? 0 : -1); // the device object answers 1 for done
}

void ParamWriter::writeAddress(ControlName control, quint16 keyNo)
{
    if (!writing(control))
        return;
    const ParamSpec &spec = control.spec();
    const QStringList &parts = row(control).parts;
    if (!allFilled(parts, spec.length))
        return;
    if (text()) {
        setValue(spec.key, trimmed(parts, spec.length).join(QLatin1Char('.')));
        return;
    }
    std::optional<QByteArray> bytes = boxBytes(parts, spec.length, 10);
    if (!bytes) {
        log(QStringLiteral("not an address, not written: ") + L(spec.key));
        return;
    }
    // Only the key-parameter printers keep an address in box order.
    if (!m_page.env.in("ModelGroupKeyParams"))
        std::reverse(bytes->begin(), bytes->end());
    keyBlock(keyNo ? keyNo : spec.keyNo, *bytes);
}

void ParamWriter::writeBluetooth()
{
    const PageEnv &env = m_page.env;
    if (writing("cmbBtSwitch") && row("cmbBtSwitch").visible)
        writeDeviceSwitch("cmbBtSwitch", BtSwitch);
    // The name is trimmed, and an empty one is never sent. Text frames form-encode it only on
    // printers with NameCode1. The PIN below is sent exactly as typed, without trimming.
    const QString name = row("txtBTName").text.trimmed();
    if (writing("txtBTName") && !name.isEmpty() &&
        (env.has("FTNNo_Bluetooth_0_Name") || env.in("ModelGroupKeyParams"))) {
        const char *key = ControlName("txtBTName").spec().key;
        if (!text())
            writeValue("txtBTName", name);
        else if (env.has("FTNNo_Bluetooth_0_NameCode1"))
            setValue(key, QString::fromLatin1(FormEncodeName(name)), true);
        else
            setValue(key, name, true);
    }
    if (writing("cmbBtSimplePairing") && row("cmbBtSimplePairing").enabled)
        writeDeviceSwitch("cmbBtSimplePairing", BtSimplePairing);
    if (writing("txtBTPWD"))
        writeExact("txtBTPWD", row("txtBTPWD").text);
}

void ParamWriter::writeEthernet()
{
    const PageEnv &env = m_page.env;
    if (env.has("FTNNo_Port_ETHType1__N"))
        return;
    if (writing("cmbNetSwitch") && (env.has("FTNNo_eth_Switch_1") || env.in("ModelGroupKeyParams")) &&
        row("cmbNetSwitch").visible)
        writeDeviceSwitch("cmbNetSwitch", EthSwitch);
    // The DHCP code is written before the addresses; the address boxes go out only when the combo
    // is on the static marker.
    bool found = false;
    if (writing("cmbDHCP")) {
        const QString c = code("cmbDHCP", &found);
        if (found)
            writeValue("cmbDHCP", c);
    }
    // With DHCP the printer takes its addresses from the network: the boxes stay unsent.
    if (row("cmbDHCP").combo.index == DhcpOffMarker) {
        writeAddress("txtIP");
        writeAddress("txtSN");
        writeAddress("txtGate");
    }
    // The MAC address is written only by the factory, which unlocks its boxes.
    const TTyp_RwFlag *macFlag = m_page.flag(QStringLiteral("chkRwFlag_EthMacAddr"));
    const ParamRow &mac = row("txtIP_MAC");
    // The MAC is sent only when the flag is shown, the row is enabled and all six boxes are
    // filled. In binary frames, a box that is not hex drops the MAC without a log line.
    if (macFlag && macFlag->shown && writing("txtIP_MAC") && mac.enabled && allFilled(mac.parts, 6)) {
        const ParamSpec &spec = ControlName("txtIP_MAC").spec();
        if (text()) {
            setValue(spec.key, trimmed(mac.parts, spec.length).join(QLatin1Char(':')));
        } else if (const std::optional<QByteArray> bytes = boxBytes(mac.parts, spec.length, 16)) {
            keyBlock(spec.keyNo, *bytes);
        }
    }
}

void ParamWriter::writeWifi()
{
    const PageEnv &env = m_page.env;
    if (env.has("FTNNo_Port_WifiType1__N"))
        return;
    if (writing("cmbWSwitch") && row("cmbWSwitch").visible)
        writeDeviceSwitch("cmbWSwitch", WlanSwitch);
    bool found = false;
    // The Wi-Fi printer keeps the case of what it is sent.
    if (writing("cmbWifiMode")) {
        const QString c = code("cmbWifiMode", &found);
        if (found)
            writeExact("cmbWifiMode", c);
    }
    // This compares the combo's current code with the access-point code, after the mode itself has
    // been written.
    const bool ap = code("cmbWifiMode") == m_page.lists.CodeWifiAp();
    // The name, the key and the addresses have numbers of their own in access-point mode.
    auto number = [ap](ControlName control) { return ap ? control.spec().otherNo : control.spec().keyNo; };
    if (writing("cmbWifiDhcp")) {
        const QString c = code("cmbWifiDhcp", &found);
        if (found)
            writeExact("cmbWifiDhcp", c);
    }
    if (row("cmbWifiDhcp").combo.index == DhcpOffMarker) {
        writeAddress("txtWIP", number("txtWIP"));
        writeAddress("txtWSN", number("txtWSN"));
        writeAddress("txtWGate", number("txtWGate"));
    }
    // The name and the key go out exactly as typed, to the access-point numbers when the mode is
    // access point.
    for (const ControlName control : {ControlName("txtWName"), ControlName("txtWPWD")}) {
        if (writing(control))
            writeExact(control, row(control).text, number(control));
    }
    if (writing("cmbWifiAP_PwdNeeded") && row("cmbWifiAP_PwdNeeded").visible)
        writeDeviceSwitch("cmbWifiAP_PwdNeeded", WlanKeyRequire);
}
