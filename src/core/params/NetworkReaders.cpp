// The Bluetooth, Ethernet and Wi-Fi readers. The interface switches, simple pairing
// and the password-needed value go through the device object, bound for the read to
// the command layer's open port.
#include "link/WireSecrets.h"
#include "model/BtNameCodec.h"
#include "params/PageDevice.h"
#include "params/ParamReader.h"

#include "protocol/CommandLayer.h"
#include "protocol/TDevPrt.h"
#include "protocol/Vocabulary.h"

#include <algorithm>

namespace {

// Turns a Latin-1 literal into a QString for page lookups and comparisons.
QString L(const char *text)
{
    return QLatin1String(text);
}

// Chooses which TDevPrt read readDeviceSwitch makes; any value past BtSimplePairing falls to the
// password-needed read.
enum DeviceValue { EthSwitch, WlanSwitch, BtSwitch, BtSimplePairing, WlanKeyRequire };

// Formats each byte as two uppercase hex digits, so 0x0a gives "0A". This builds the MAC boxes
// from a binary key block.
QStringList hexPairs(const QByteArray &block)
{
    QStringList parts;
    for (char byte : block)
        parts.append(QStringLiteral("%1").arg(uint(quint8(byte)), 2, 16, QLatin1Char('0')).toUpper());
    return parts;
}

} // namespace

// Each call builds its own device object on the open port, and the object is destroyed when the
// lambda returns. Only a result of 1 counts as read. The value is trimmed and matched to a combo
// code ignoring case. If no code matches, the combo goes to its first item, or -1 when it has no
// items. Simple pairing is the exception: it keeps its previous index.
bool ParamReader::readDeviceSwitch(ControlName control, int which)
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
        ParamRow *r = m_page.row(control);
        if (!m_page.SelectByCode(r->control, value.trimmed(), CodeCase::IgnoreCase) &&
            which != BtSimplePairing)
            r->combo.index = r->combo.items.isEmpty() ? -1 : 0; // unknown values show the default
        return true;
    });
}

// The boxes are enabled only while the DHCP combo's index equals DhcpOffMarker, so this must run
// after that combo has been read.
void ParamReader::dhcpChange(ControlName dhcp, std::initializer_list<ControlName> boxes)
{
    const bool isStatic = m_page.row(dhcp)->combo.index == DhcpOffMarker;
    for (const ControlName box : boxes)
        m_page.row(box)->enabled = isStatic;
}

// "Could not read the IP address.": the field named in the failure text.
QString ParamReader::addressFailure(ControlName control) const
{
    // Names containing "SN" (txtSN, txtWSN) take the first field text, names containing "Gate"
    // take the second, and every other address takes the third. The chosen text replaces "{0}" in
    // the failure line.
    const QString name = control.text();
    const char *field = name.contains(QLatin1String("SN"))     ? "Lang_All_00210127_12"
                        : name.contains(QLatin1String("Gate")) ? "Lang_All_00210127_13"
                                                               : "Lang_All_00210127_11";
    return tr("Lang_All_00010011_11").replace(QStringLiteral("{0}"), tr(field));
}

bool ParamReader::readAddress(ControlName control, quint16 keyNo)
{
    return item(control, [&] {
        const ParamSpec &spec = control.spec();
        QString reply;
        if (m_page.env.textFrames()) {
            if (!textValue(spec.key, reply)) {
                m_failureLine = addressFailure(control);
                return m_page.env.debugMode; // outside debug mode an empty reply fails the item
            }
        } else {
            QByteArray block;
            if (!keyBlock(keyNo ? keyNo : spec.keyNo, spec.length, block))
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
        // The boxes are replaced only when the trimmed reply is longer than 6 characters and has
        // at least four dot parts. Otherwise the item still succeeds and the boxes keep their
        // earlier text, so "0.0.0" changes nothing. Parts after the fourth are dropped.
        if (reply.trimmed().size() > 6 && parts.size() >= 4)
            m_page.row(control)->parts = parts.mid(0, 4);
        return true;
    });
}

// Text replies are split at ":" and binary blocks become hex pairs. The parts are then padded with
// empty strings and cut to six, so a short reply leaves the trailing boxes empty.
bool ParamReader::readMac(ControlName control)
{
    return item(control, [&] {
        const ParamSpec &spec = control.spec();
        QStringList parts;
        if (m_page.env.textFrames()) {
            QString reply;
            if (!textValue(spec.key, reply))
                return false;
            parts = reply.trimmed().split(QLatin1Char(':'));
        } else {
            QByteArray block;
            if (!keyBlock(spec.keyNo, spec.length, block))
                return false;
            parts = hexPairs(block);
        }
        while (parts.size() < 6)
            parts.append(QString());
        m_page.row(control)->parts = parts.mid(0, 6);
        return true;
    });
}

// The PIN and the Wi-Fi key: the reply is the secret, kept out of every trace.
bool ParamReader::readSecret(ControlName control, quint16 keyNo)
{
    return item(control, [&] {
        // The scope lives until the lambda returns, so it covers both the read and the show of the
        // value.
        const WireSecretScope secret({}, true);
        QString v;
        if (!readValue(control, v, keyNo))
            return false;
        show(control, v);
        return true;
    });
}

// Text printers send the name as their Bluetooth module keeps it: URL-form encoded or
// in 8-bit characters by the model's features.
bool ParamReader::readBtName()
{
    return item("txtBTName", [&] {
        const PageEnv &env = m_page.env;
        QString name;
        if (env.textFrames()) {
            int count = 0;
            QByteArray bytes;
            const QByteArray key = Quoted(ControlName("txtBTName").spec().key);
            // The reply text holds every byte of the name as an 8-bit character, its last
            // one included: URL-form names are decoded from it, 8-bit names are it.
            name = CommandLayer::WithoutLineEnd(m_cmd.GetValueBytes(key, count, bytes));
            // An empty name is still accepted when the count is positive; only an empty name with
            // no count fails.
            if (name.isEmpty() && count <= 0)
                return false;
            if (env.has("FTNNo_Bluetooth_0_NameCode1"))
                name = FormDecodeName(name.toLatin1());
        } else if (!readValue("txtBTName", name)) {
            return false;
        }
        m_page.row("txtBTName")->text = name;
        return true;
    });
}

// Long Wi-Fi names come in two chunks on "FTNNo_wlan_WifiNameCode_2" printers.
bool ParamReader::readWifiName(bool ap)
{
    // In binary frames, access-point mode reads from spec.otherNo. Text frames use the same key in
    // both modes and read two chunks when the printer has the WifiNameCode_2 feature.
    return item("txtWName", [&] {
        const ParamSpec &spec = ControlName("txtWName").spec();
        QString v;
        bool ok = false;
        if (m_page.env.textFrames()) {
            int count = 0;
            const QByteArray key = Quoted(spec.key);
            v = CommandLayer::WithoutLineEnd(m_page.env.has("FTNNo_wlan_WifiNameCode_2")
                                                 ? m_cmd.GetValueTwoChunks(key, count)
                                                 : m_cmd.GetValue(key, count));
            ok = !v.isEmpty() || count > 0;
        } else {
            ok = readValue("txtWName", v, ap ? spec.otherNo : spec.keyNo);
        }
        if (ok)
            m_page.row("txtWName")->text = v;
        return ok;
    });
}

bool ParamReader::readBluetooth()
{
    // The group result is m_groupOk as it stands after the reads below. The switch is read only
    // when its row is visible, simple pairing only when its row is enabled, and the name only with
    // the name feature or on key-parameter printers. The PIN is always read.
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    if (page.row("cmbBtSwitch")->visible)
        readDeviceSwitch("cmbBtSwitch", BtSwitch);
    if (env.has("FTNNo_Bluetooth_0_Name") || env.in("ModelGroupKeyParams"))
        readBtName();
    if (page.row("cmbBtSimplePairing")->enabled)
        readDeviceSwitch("cmbBtSimplePairing", BtSimplePairing);
    readSecret("txtBTPWD");
    if (env.has("FTNNo_Bluetooth_0_Mac"))
        readMac("txtBT_MAC");
    return m_groupOk;
}

bool ParamReader::readEthernet()
{
    m_groupOk = true;
    const PageEnv &env = m_page.env;
    // Printers with this feature skip the whole Ethernet group, and the group reports success.
    if (env.has("FTNNo_Port_ETHType1__N"))
        return true;
    if (env.has("FTNNo_eth_Switch_1") || env.in("ModelGroupKeyParams"))
        readDeviceSwitch("cmbNetSwitch", EthSwitch);
    // The DHCP choice is read before dhcpChange, so the address boxes' enabled state follows the
    // value just read.
    readRow("cmbDHCP");
    dhcpChange("cmbDHCP", {"txtIP", "txtSN", "txtGate"});
    readAddress("txtIP");
    readAddress("txtSN");
    readAddress("txtGate");
    readMac("txtIP_MAC");
    return m_groupOk;
}

bool ParamReader::readWifi()
{
    m_groupOk = true;
    ParamPage &page = m_page;
    const PageEnv &env = page.env;
    if (env.has("FTNNo_Port_WifiType1__N"))
        return true;
    if (page.row("cmbWSwitch")->visible)
        readDeviceSwitch("cmbWSwitch", WlanSwitch);
    readRow("cmbWifiMode");
    // Reading the mode first decides the numbers below: a code of "1" or "AP" (any case) means
    // access-point mode.
    const QString mode = page.SelectedCode(L("cmbWifiMode"));
    const bool ap = mode == QLatin1String("1") || mode.compare(L("AP"), Qt::CaseInsensitive) == 0;
    // The name, the key and the addresses have numbers of their own in access-point mode.
    auto number = [ap](ControlName control) { return ap ? control.spec().otherNo : control.spec().keyNo; };
    readWifiName(ap);
    readSecret("txtWPWD", number("txtWPWD"));
    readRow("cmbWifiDhcp");
    dhcpChange("cmbWifiDhcp", {"txtWIP", "txtWSN", "txtWGate"});
    readAddress("txtWIP", number("txtWIP"));
    readAddress("txtWSN", number("txtWSN"));
    readAddress("txtWGate", number("txtWGate"));
    // Printers with this feature skip the Wi-Fi MAC read entirely.
    if (!env.has("FTNNo_WifiMacAddr_SupportStyle__02_IsN"))
        readMac("txtWMAC");
    if (page.row("cmbWifiAP_PwdNeeded")->visible)
        readDeviceSwitch("cmbWifiAP_PwdNeeded", WlanKeyRequire);
    return m_groupOk;
}
