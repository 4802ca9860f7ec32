/*
 * Performs the test menu's single device-object reads and the Ethernet switch write, each through
 * a device built by ownDevice. A device status of 1 means success, and any other status becomes a
 * failure text built from the caller's lookup.
 */
#include "network/DeviceSwitchActions.h"

#include "base/ErrorTags.h"
#include "model/ValueLists.h"
#include "params/PageDevice.h"
#include "protocol/CommandLayer.h"

namespace
{

QString tr(const DeviceTextLookup &text, const char *key)
{
    return text ? text(QLatin1String(key)) : QString();
}

std::unique_ptr<TDevPrt> ownDevice(CommandLayer &cmd, const PageEnv &env)
{
    std::unique_ptr<TDevPrt> device = PageDevice(cmd, env);
    device->DeviceIsOpen = false;
    return device;
}

} // namespace

DeviceActionResult ReadDeviceValue(CommandLayer &cmd, const PageEnv &env, DeviceValueKind kind,
                                   const DeviceTextLookup &text)
{
    std::unique_ptr<TDevPrt> device = ownDevice(cmd, env);
    DeviceActionResult r;
    // Starting at 0 means a kind without a case here reports failure.
    int result = 0;
    switch (kind) {
    case DeviceValueKind::EthSwitch:
        result = device->ReadEthSwitch(true, r.text);
        break;
    case DeviceValueKind::WlanSwitch:
        result = device->ReadWlanSwitch(true, r.text);
        break;
    case DeviceValueKind::WlanKeyRequire:
        result = device->ReadWlanKeyRequire(true, r.text);
        break;
    case DeviceValueKind::BtSvcMask:
        result = device->ReadBtSvcMask(true, r.text);
        break;
    case DeviceValueKind::BtVersion:
        result = device->ReadBtVersion(true, r.text);
        break;
    }
    r.ok = result == 1;
    // On failure the text is replaced, so nothing partly read reaches the caller; read failures
    // carry no tag, unlike the write below.
    if (!r.ok)
        r.text = tr(text, "Lang_Word_BreakDown") + tr(text, "_Err_ReadData");
    return r;
}

DeviceActionResult WriteEthSwitchTest(CommandLayer &cmd, const PageEnv &env, bool on,
                                      const DeviceTextLookup &text)
{
    const ValueLists lists(env.values);
    std::unique_ptr<TDevPrt> device = ownDevice(cmd, env);
    DeviceActionResult r;
    // The code sent is CodeOn or CodeOff from the model's value lists; the success text joins its
    // three words with no blanks.
    r.ok = device->WriteEthSwitch(true, on ? lists.CodeOn() : lists.CodeOff()) == 1;
    if (r.ok)
        r.text =
            tr(text, "Lang_Word_Set") + tr(text, "Lang_Word_Success") + tr(text, "Lang_Word_Exclamation");
    else
        r.text = tr(text, "Lang_Word_BreakDown") + tr(text, "_Err_WriteData") + QLatin1Char(' ') +
                 ErrTag::Shown("20191121_180401");
    return r;
}
