// The device object's named operations: switches, Bluetooth, paper width, display
// language and the printer-wide actions, each in text frames or key-number frames.
#include "protocol/TDevPrt.h"

#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

namespace {
// Results of the named operations: reads and actions fail with -1, writes with 0, and all succeed
// with 1.
constexpr int ReadFailed_ = -1;
constexpr int WriteFailed_ = 0;
constexpr int Done = 1;
} // namespace

bool TDevPrt::UsesKeyFrames() const
{
    // Generation-1 printers always use key-number frames. Otherwise the model's keyParamsModel
    // decides, and a model without that callable uses text frames.
    return m_keys.ProtocolGeneration == 1 || (m_model.keyParamsModel && m_model.keyParamsModel());
}

int TDevPrt::bracketed(bool openClose, int failure, const std::function<int()> &body)
{
    // When `openClose` is false the caller must have opened the device already. When it is true
    // and the open fails, the body never runs and `failure` is returned, after OpenDevice(true)
    // has shown its error box.
    if (openClose && !OpenDevice(true))
        return failure;
    const int result = body();
    // Runs whatever the body returned, so a failed read or write still closes the port. A close
    // error only shows a box and never changes the result.
    if (openClose)
        CloseDevice(true);
    return result;
}

int TDevPrt::readText(bool openClose, const QByteArray &key, QString &value, bool upper)
{
    // Cleared first, so a failure leaves an empty value.
    value.clear();
    return bracketed(openClose, ReadFailed_, [&] {
        int count = 0;
        const QString reply = QueryValue(key, count);
        value = upper ? reply.toUpper() : reply;
        // A reply whose text is empty still counts as read when bytes arrived (count > 0).
        return (!reply.isEmpty() || count > 0) ? Done : ReadFailed_;
    });
}

// Writers hand nothing to the port for a blank value; a frame counts as handed over
// only when the transport took it. The value goes as given unless `trim`.
int TDevPrt::writeText(bool openClose, const QByteArray &key, const QString &value, bool trim)
{
    // A whitespace-only value such as "  " fails before the port is opened.
    if (value.trimmed().isEmpty())
        return WriteFailed_;
    // With `trim`, " AB " goes out as "AB"; without it the spaces are sent.
    const QString sent = trim ? value.trimmed() : value;
    return bracketed(openClose, WriteFailed_,
                     [&] { return StoreValue(key, sent) == 0 ? Done : WriteFailed_; });
}

int TDevPrt::readKeyByte(bool openClose, quint16 key, QString &value)
{
    value.clear();
    return bracketed(openClose, ReadFailed_, [&] {
        bool ok = false;
        quint8 byte = 0;
        // On failure `value` stays empty. On success the byte is shown in decimal, so byte 1 reads
        // as "1".
        m_keys.GetKeyByte(KindByte, ok, false, key, byte);
        if (!ok)
            return ReadFailed_;
        value = QString::number(byte);
        return Done;
    });
}

int TDevPrt::writeKeyByte(bool openClose, quint16 key, const QString &value)
{
    bool isNumber = false;
    // Parsed as trimmed decimal, so " 1 " is sent as 1. Text such as "on", or a number above 255
    // such as "256", fails before the port is opened.
    const uint number = value.trimmed().toUInt(&isNumber);
    if (!isNumber || number > 0xFF)
        return WriteFailed_;
    return bracketed(openClose, WriteFailed_, [&] {
        bool ok = false;
        m_keys.SetKeyByte(KindByte, ok, key, quint8(number));
        return ok ? Done : WriteFailed_;
    });
}

int TDevPrt::action(bool openClose, const QByteArray &name, bool log)
{
    // A failed action returns -1 like a failed read, not 0 like a write.
    return bracketed(openClose, ReadFailed_, [&] { return SendAction(name, log) ? Done : ReadFailed_; });
}

int TDevPrt::ReadBtSvcMask(bool openClose, QString &value)
{
    // The mask is upper-cased on reading and trimmed on writing.
    return readText(openClose, DevKey::bt_svcmask, value, true);
}

int TDevPrt::WriteBtSvcMask(bool openClose, const QString &value)
{
    return writeText(openClose, DevKey::bt_svcmask, value, true);
}

int TDevPrt::ReadBtVersion(bool openClose, QString &value)
{
    return readText(openClose, DevKey::bt_get_version, value, true);
}

int TDevPrt::ReadPaperWidth(bool openClose, QString &value)
{
    return readText(openClose, DevKey::paper_width, value);
}

int TDevPrt::WriteDisplayLanguage(bool openClose, const QString &value)
{
    return writeText(openClose, DevKey::display_language, value);
}

int TDevPrt::ReadEthSwitch(bool openClose, QString &value)
{
    // Key frames take precedence. The feature switch below only chooses between the two text keys.
    if (UsesKeyFrames())
        return readKeyByte(openClose, KeyNo::EthernetSwitch, value);
    const bool secondKind = m_model.feature && m_model.feature(QStringLiteral("FTNNo_eth_Switch_CmdType2"));
    return readText(openClose, secondKind ? DevKey::eth_switch : DevKey::ethernet_switch, value);
}

int TDevPrt::WriteEthSwitch(bool openClose, const QString &value)
{
    if (UsesKeyFrames())
        return writeKeyByte(openClose, KeyNo::EthernetSwitch, value);
    const bool secondKind = m_model.feature && m_model.feature(QStringLiteral("FTNNo_eth_Switch_CmdType2"));
    return writeText(openClose, secondKind ? DevKey::eth_switch : DevKey::ethernet_switch, value);
}

int TDevPrt::ReadWlanSwitch(bool openClose, QString &value)
{
    return UsesKeyFrames() ? readKeyByte(openClose, KeyNo::WlanSwitch, value)
                           : readText(openClose, DevKey::wlan_switch, value);
}

int TDevPrt::WriteWlanSwitch(bool openClose, const QString &value)
{
    return UsesKeyFrames() ? writeKeyByte(openClose, KeyNo::WlanSwitch, value)
                           : writeText(openClose, DevKey::wlan_switch, value);
}

int TDevPrt::ReadWlanKeyRequire(bool openClose, QString &value)
{
    return UsesKeyFrames() ? readKeyByte(openClose, KeyNo::WlanKeyRequire, value)
                           : readText(openClose, DevKey::wlan_key_require, value);
}

int TDevPrt::WriteWlanKeyRequire(bool openClose, const QString &value)
{
    return UsesKeyFrames() ? writeKeyByte(openClose, KeyNo::WlanKeyRequire, value)
                           : writeText(openClose, DevKey::wlan_key_require, value);
}

int TDevPrt::ReadBtSwitch(bool openClose, QString &value)
{
    return UsesKeyFrames() ? readKeyByte(openClose, KeyNo::BtSwitch, value)
                           : readText(openClose, DevKey::bt_switch, value);
}

int TDevPrt::WriteBtSwitch(bool openClose, const QString &value)
{
    return UsesKeyFrames() ? writeKeyByte(openClose, KeyNo::BtSwitch, value)
                           : writeText(openClose, DevKey::bt_switch, value);
}

// Text printers keep simple pairing to themselves: nothing is asked or sent, and the
// pages show an empty choice.
int TDevPrt::ReadBtSimplePairing(bool openClose, QString &value)
{
    if (UsesKeyFrames())
        return readKeyByte(openClose, KeyNo::BtSimplePairing, value);
    value.clear();
    // Reports success without opening the port, even when `openClose` is set.
    return Done;
}

int TDevPrt::WriteBtSimplePairing(bool openClose, const QString &value)
{
    if (UsesKeyFrames())
        return writeKeyByte(openClose, KeyNo::BtSimplePairing, value);
    // Nothing is opened or sent, and the value is ignored.
    return Done;
}

int TDevPrt::EnterBtUpdateMode(bool openClose)
{
    return action(openClose, DevKey::bt_enter_ota);
}

int TDevPrt::ResetBtParameters(bool openClose)
{
    return action(openClose, DevKey::bt_para_reset);
}

int TDevPrt::FormatFileSystem(bool openClose)
{
    return action(openClose, DevKey::fs_fatfs_format_disk);
}

int TDevPrt::RestartPrinter(bool openClose)
{
    return action(openClose, DevKey::reset_printer);
}

int TDevPrt::EnterFirmwareUpdate(bool openClose, bool log)
{
    // `log` is passed on to SendFrame, which writes the frame to the debug log only when it is
    // set.
    return action(openClose, DevKey::dfu, log);
}
