// The Bluetooth, Ethernet and Wi-Fi readers. The interface switches, simple pairing
// and the password-needed value go through the device object, bound for the read to
// the command layer's open port.
#include "link/WireSecrets.h"
#include "params/PageDevice.h"
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"
#include "protocol/Vocabulary.h"

#include <QUrl>

#include <algorithm>

namespace {

QString L(const char *text)
{
    return QLatin1String(text);
}

enum DeviceValue { EthSwitch, WlanSwitch, BtSwitch, BtSimplePairing, WlanKeyRequire };

QStringList hexPairs(const QByteArray &block)
{
    QStringList parts;
    for (char byte : block)
        parts.append(QStringLiteral("%1").arg(uint(quint8(byte)), 2, 16, QLatin1Char('0')).toUpper());
    return parts;
}

// Bluetooth names of "FTNNo_Bluetooth_0_NameCode1" printers travel URL-form encoded.
QString decodeFormName(const QByteArray &bytes)
{
    QByteArray plus = bytes;
    plus.replace('+', ' ');
    return QUrl::fromPercentEncoding(plus);
}

} // namespace

bool ParamReader::readDeviceSwitch(const QString &control, int which)
{
    return item(control, [&] {
        const std::unique_ptr<TDevPrt> owned = PageDevice(m_cmd, m_page.env);
        TDevPrt &device = *owned;
        QString value;
        int result = 0;
        switch (which) {
        case EthSwitch: result = device.ReadEthSwitch(false, value); break;
        case WlanSwitch: result = device.ReadWlanSwitch(false, value); break;
        case BtSwitch: result = device.ReadBtSwitch(false, value); break;
        case BtSimplePairing: result = device.ReadBtSimplePairing(false, value); break;
        default: result = device.ReadWlanKeyRequire(false, value); break;
        }
        if (result != 1)
            return false;
        if (!m_page.SelectByCode(control, value.trimmed(), CodeCase::IgnoreCase) && which != BtSimplePairing) {
            ParamRow *r = m_page.row(control);
            r->combo.index = r->combo.items.isEmpty() ? -1 : 0; // unknown values show the default
        }
        return true;
    });
}

void ParamReader::dhcpChange(const QString &dhcpControl, const QStringList &boxes)
{
    const bool isStatic = m_page.row(dhcpControl)->combo.index == DhcpOffMarker;
    for (const QString &box : boxes)
        m_page.row(box)->enabled = isStatic;
}

bool ParamReader::readAddress(const QString &control, const char *key, quint16 keyNo)
{
    return item(control, [&] {
        QString reply;
        if (m_page.env.textFrames()) {
            if (!textValue(key, reply))
                return m_page.env.debugMode; // outside debug mode an empty reply fails the item
        } else {
            QByteArray block;
            if (!keyBlock(keyNo, 4, block))
                return false;
            // Only the key-parameter printers keep an address in box order.
            if (!m_page.env.in("ModelGroupKeyParams"))
                std::reverse(block.begin(), block.end());
            QStringList parts;
            for (char byte : block)
                parts.append(QString::number(quint8(byte)));
            reply = parts.join(QLatin1Char('.'));
        }
        const QStringList parts = reply.trimmed().split(QLatin1Char('.'));
        if (reply.trimmed().size() > 6 && parts.size() >= 4)
            m_page.row(control)->parts = parts.mid(0, 4);
        return true;
    });
}

bool ParamReader::readMac(const QString &control, const char *key, quint16 keyNo)
{
    return item(control, [&] {
        QStringList parts;
        if (m_page.env.textFrames()) {
            QString reply;
            if (!textValue(key, reply))
                return false;
            parts = reply.trimmed().split(QLatin1Char(':'));
        } else {
            QByteArray block;
            if (!keyBlock(keyNo, 6, block))
                return false;
            parts = hexPairs(block);
        }
        while (parts.size() < 6)
            parts.append(QString());
        m_page.row(control)->parts = parts.mid(0, 6);
        return true;
    });
}

bool ParamReader::readBluetooth()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    const bool text = env.textFrames();
    if (page.row(L("cmbBtSwitch"))->visible)
        readDeviceSwitch(L("cmbBtSwitch"), BtSwitch);
    if (env.has("FTNNo_Bluetooth_0_Name") || env.in("ModelGroupKeyParams")) {
        item(L("txtBTName"), [&] {
            QString name;
            if (text) {
                int count = 0;
                QByteArray bytes;
                name = m_cmd.GetValueBytes(Key::bt_name, count, bytes);
                if (name.isEmpty() && count <= 0)
                    return false;
                if (env.has("FTNNo_Bluetooth_0_NameCode1"))
                    name = decodeFormName(bytes);
                else if (env.has("FTNNo_Bluetooth_0_NameCode2"))
                    name = QString::fromLatin1(bytes);
            } else if (!keyText(104, 32, name)) {
                return false;
            }
            page.row(L("txtBTName"))->text = name;
            return true;
        });
    }
    if (page.row(L("cmbBtSimplePairing"))->enabled)
        readDeviceSwitch(L("cmbBtSimplePairing"), BtSimplePairing);
    item(L("txtBTPWD"), [&] {
        const WireSecretScope secret({}, true); // the reply is the PIN
        QString v;
        const bool ok = text ? textValue("bt_pwd", v) : keyText(105, 32, v);
        if (ok)
            page.row(L("txtBTPWD"))->text = v;
        return ok;
    });
    if (env.has("FTNNo_Bluetooth_0_Mac"))
        readMac(L("txtBT_MAC"), "bt_mac", 107);
    return m_groupOk;
}

bool ParamReader::readEthernet()
{
    m_groupOk = true;
    const PageEnv &env = m_page.env;
    if (env.has("FTNNo_Port_ETHType1__N"))
        return true;
    if (env.has("FTNNo_eth_Switch_1") || env.in("ModelGroupKeyParams"))
        readDeviceSwitch(L("cmbNetSwitch"), EthSwitch);
    item(L("cmbDHCP"), [&] {
        QString v;
        if (!number("eth_dhcp", 100, KindByte, v))
            return false;
        m_page.SelectByCode(L("cmbDHCP"), v.trimmed(), CodeCase::IgnoreCase);
        return true;
    });
    dhcpChange(L("cmbDHCP"), {L("txtIP"), L("txtSN"), L("txtGate")});
    readAddress(L("txtIP"), "eth_ip", 101);
    readAddress(L("txtSN"), "eth_mask", 102);
    readAddress(L("txtGate"), "eth_gateway", 103);
    readMac(L("txtIP_MAC"), "eth_mac", 113);
    return m_groupOk;
}

bool ParamReader::readWifi()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    if (env.has("FTNNo_Port_WifiType1__N"))
        return true;
    const bool text = env.textFrames();
    if (page.row(L("cmbWSwitch"))->visible)
        readDeviceSwitch(L("cmbWSwitch"), WlanSwitch);
    item(L("cmbWifiMode"), [&] {
        QString v;
        if (!number("wlan_mod", 120, KindByte, v))
            return false;
        page.SelectByCode(L("cmbWifiMode"), v.trimmed(), CodeCase::IgnoreCase);
        return true;
    });
    const QString mode = page.SelectedCode(L("cmbWifiMode"));
    const bool ap = mode == QLatin1String("1") || mode.compare(L("AP"), Qt::CaseInsensitive) == 0;
    item(L("txtWName"), [&] {
        QString v;
        bool ok = false;
        if (text) {
            int count = 0;
            v = env.has("FTNNo_wlan_WifiNameCode_2") ? m_cmd.GetValueTwoChunks(Key::wlan_ssid, count)
                                                      : m_cmd.GetValue(Key::wlan_ssid, count);
            ok = !v.isEmpty() || count > 0;
        } else {
            ok = keyText(ap ? 122 : 124, 32, v);
        }
        if (ok)
            page.row(L("txtWName"))->text = v;
        return ok;
    });
    item(L("txtWPWD"), [&] {
        const WireSecretScope secret({}, true); // the reply is the Wi-Fi key
        QString v;
        const bool ok = text ? textValue("wlan_key", v) : keyText(ap ? 123 : 125, 32, v);
        if (ok)
            page.row(L("txtWPWD"))->text = v;
        return ok;
    });
    item(L("cmbWifiDhcp"), [&] {
        QString v;
        if (!number("wlan_dhcp", 130, KindByte, v))
            return false;
        page.SelectByCode(L("cmbWifiDhcp"), v.trimmed(), CodeCase::IgnoreCase);
        return true;
    });
    dhcpChange(L("cmbWifiDhcp"), {L("txtWIP"), L("txtWSN"), L("txtWGate")});
    readAddress(L("txtWIP"), "wlan_ip", ap ? 128 : 129);
    readAddress(L("txtWSN"), "wlan_mask", ap ? 155 : 134);
    readAddress(L("txtWGate"), "wlan_gateway", ap ? 154 : 133);
    if (!env.has("FTNNo_WifiMacAddr_SupportStyle__02_IsN"))
        readMac(L("txtWMAC"), "wlan_mac", 147);
    if (page.row(L("cmbWifiAP_PwdNeeded"))->visible)
        readDeviceSwitch(L("cmbWifiAP_PwdNeeded"), WlanKeyRequire);
    return m_groupOk;
}
