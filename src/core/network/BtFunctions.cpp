/*
 * Runs the Bluetooth settings and the module's single actions against the printer, each returning
 * a BtResult whose error text comes from failure. Read and Write hold the port with a PortGuard
 * for the whole exchange. They send the first three table rows as switch keys, then go through a
 * PageDevice for the mask and version. Each single action builds its own device with ownDevice and
 * passes true to it. A row is used only when the page environment has its feature.
 */
#include "network/BtFunctions.h"

#include "base/ErrorTags.h"
#include "params/PageDevice.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

namespace
{

constexpr const char *ReadTag = "20191013_083301";
constexpr const char *WriteTag = "20191013_090801";
constexpr const char *MaskTag = "20190918_130901";

// A device object that opens and closes the port itself.
std::unique_ptr<TDevPrt> ownDevice(CommandLayer &cmd, const PageEnv &env)
{
    std::unique_ptr<TDevPrt> device = PageDevice(cmd, env);
    device->DeviceIsOpen = false;
    return device;
}

} // namespace

const QList<BtFunctionRow> &BtFunctionRows()
{
    // Read and Write pair the first three rows by position with simplePairing, multiconn and
    // randomaddr, so these rows must stay first and in this order; the rest have no key and go
    // through the device object.
    static const QList<BtFunctionRow> rows = {
        {"cmbbt_simple_pairing", "bt_simple_pairing", "FTNNo_Bluetooth_0_SimplePairing"},
        {"cmbbt_multiconn", "bt_multiconn", "FTNNo_Bluetooth_0_MultiConn"},
        {"cmbbt_randomaddr", "bt_randomaddr", "FTNNo_Bluetooth_0_Randomaddr"},
        {"edtbt_svcmask", "", "FTNNo_Bluetooth_0_Svcmask"},
        {"edtBt_get_version", "", "FTNNo_Bluetooth_0_Version"},
        {"btnBt_enter_ota", "", "FTNNo_Bluetooth_0_EnterOta"},
        {"btnBt_para_reset", "", "FTNNo_Bluetooth_0_ParaReset"},
    };
    return rows;
}

bool BtServiceMaskValid(const QString &mask)
{
    // Only the length counts, in UTF-16 units: "abcd" passes, "abc" and "abcde" are refused, and
    // the characters themselves are not checked.
    return mask.size() == 4;
}

int BtSwitchIndex(const QString &reply)
{
    // Case and surrounding blanks are ignored, so " Enable\r\n" becomes "enable" and gives 0;
    // anything else, such as "2" or an empty reply, gives -1.
    const QString word = reply.trimmed().toLower();
    if (word == QLatin1String("on") || word == QLatin1String("enable") || word == QLatin1String("1"))
        return 0;
    if (word == QLatin1String("off") || word == QLatin1String("disable") || word == QLatin1String("0"))
        return 1;
    return -1;
}

BtFunctions::BtFunctions(CommandLayer &cmd, PageEnv env, std::function<QString(const QString &)> text)
    : m_cmd(cmd), m_env(std::move(env)), m_text(std::move(text))
{
}

QString BtFunctions::tr(const char *key) const
{
    return m_text ? m_text(QLatin1String(key)) : QString();
}

BtResult BtFunctions::failure(const QString &cause, const char *tag) const
{
    BtResult r;
    r.ok = false;
    // The mask frame's tag stands apart from the message by a blank; the window's does not.
    const QString gap = tag == MaskTag ? QStringLiteral(" ") : QString();
    // The tag is compared by address, so only a call passing MaskTag itself gets the blank; with
    // no text lookup the error holds just the blank, if any, and the shown tag.
    r.error = tr("Lang_Word_BreakDown") + cause + gap + ErrTag::Shown(tag);
    return r;
}

bool BtFunctions::shown(const char *rowId) const
{
    for (const BtFunctionRow &row : BtFunctionRows()) {
        if (qstrcmp(row.id, rowId) == 0)
            return m_env.has(row.feature);
    }
    return false;
}

BtResult BtFunctions::Read(BtFunctionValues &values)
{
    const PortGuard port(m_cmd, false);
    if (!port.isOpen())
        return failure(tr("_Err_OpenPort"), ReadTag);
    int *combos[] = {&values.simplePairing, &values.multiconn, &values.randomaddr};
    for (int i = 0; i < 3; ++i) {
        const BtFunctionRow &row = BtFunctionRows().at(i);
        if (!m_env.has(row.feature))
            continue;
        int count = 0;
        const QString reply = m_cmd.GetValue(Quoted(QByteArray(row.key)), count);
        // Only an empty reply with no count fails; a non-empty reply that is no switch word stores
        // -1. The first failure returns at once and leaves later fields unread.
        if (reply.isEmpty() && count <= 0)
            return failure(tr("_Err_ReadData"), ReadTag);
        *combos[i] = BtSwitchIndex(reply);
    }
    // This device is made while the guard holds the port and is called with false, unlike the
    // single actions below.
    std::unique_ptr<TDevPrt> device = PageDevice(m_cmd, m_env);
    if (shown("edtbt_svcmask") && device->ReadBtSvcMask(false, values.svcmask) != 1)
        return failure(tr("_Err_ReadData"), ReadTag);
    if (shown("edtBt_get_version") && device->ReadBtVersion(false, values.version) != 1)
        return failure(tr("_Err_ReadData"), ReadTag);
    return {};
}

BtResult BtFunctions::Write(const BtFunctionValues &values)
{
    // The mask is checked before the port is opened, so a bad mask sends nothing at all.
    if (shown("edtbt_svcmask") && !BtServiceMaskValid(values.svcmask)) {
        BtResult refused;
        refused.ok = false;
        refused.error = tr("Lang_bt_svcmask_IsNotValid");
        return refused;
    }
    const PortGuard port(m_cmd, false);
    if (!port.isOpen())
        return failure(tr("_Err_OpenPort"), WriteTag);
    const int combos[] = {values.simplePairing, values.multiconn, values.randomaddr};
    for (int i = 0; i < 3; ++i) {
        const BtFunctionRow &row = BtFunctionRows().at(i);
        // A combo at -1 is not written; 0 sends "on" and any other value sends "off".
        if (!m_env.has(row.feature) || combos[i] < 0)
            continue;
        const QString word = combos[i] == 0 ? QStringLiteral("on") : QStringLiteral("off");
        if (m_cmd.SetValueExact(Quoted(QByteArray(row.key)), word) != 0)
            return failure(tr("_Err_WriteData"), WriteTag);
    }
    if (shown("edtbt_svcmask") && PageDevice(m_cmd, m_env)->WriteBtSvcMask(false, values.svcmask) != 1)
        return failure(tr("_Err_WriteData"), WriteTag);
    // The reset follows the writes and runs even when no row is shown; an earlier failure returns
    // before it, leaving the writes already made in place.
    if (m_cmd.DoAction(Act::reset_printer) != 0)
        return failure(tr("_Err_WriteData"), WriteTag);
    return {};
}

BtResult BtFunctions::ReadServiceMask(QString &mask)
{
    if (ownDevice(m_cmd, m_env)->ReadBtSvcMask(true, mask) != 1)
        return failure(tr("_Err_ReadData"), MaskTag);
    return {};
}

BtResult BtFunctions::WriteServiceMask(const QString &mask)
{
    if (!BtServiceMaskValid(mask)) {
        BtResult refused;
        refused.ok = false;
        refused.error = tr("Lang_bt_svcmask_IsNotValid");
        return refused;
    }
    if (ownDevice(m_cmd, m_env)->WriteBtSvcMask(true, mask) != 1)
        return failure(tr("_Err_WriteData"), MaskTag);
    return {};
}

BtResult BtFunctions::ReadVersion(QString &version)
{
    if (ownDevice(m_cmd, m_env)->ReadBtVersion(true, version) != 1)
        return failure(tr("_Err_ReadData"), ReadTag);
    return {};
}

BtResult BtFunctions::EnterUpdateMode()
{
    if (ownDevice(m_cmd, m_env)->EnterBtUpdateMode(true) != 1)
        return failure(tr("_Err_WriteData"), WriteTag);
    return {};
}

BtResult BtFunctions::ResetSettings()
{
    if (ownDevice(m_cmd, m_env)->ResetBtParameters(true) != 1)
        return failure(tr("_Err_WriteData"), WriteTag);
    return {};
}
