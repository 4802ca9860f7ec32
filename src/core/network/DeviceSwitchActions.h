#pragma once
// The test menu's direct uses of the device object: show an interface switch or the
// password-needed value, and switch Ethernet on or off. Each opens the port through
// the device object and closes it again. Printer I/O: run on the printer thread.

#include "params/PageEnv.h"

#include <QString>

#include <functional>

class CommandLayer;

enum class DeviceValueKind { EthSwitch, WlanSwitch, WlanKeyRequire, BtSvcMask, BtVersion };

struct DeviceActionResult {
    bool ok = false;
    QString text; ///< the value read, the success text, or the failure as shown
};

using DeviceTextLookup = std::function<QString(const QString &key)>;

DeviceActionResult ReadDeviceValue(CommandLayer &cmd, const PageEnv &env, DeviceValueKind kind,
                                   const DeviceTextLookup &text);
/// "测试-以太网开关设置-开" / "-关": the switch code of the model's path.
DeviceActionResult WriteEthSwitchTest(CommandLayer &cmd, const PageEnv &env, bool on,
                                      const DeviceTextLookup &text);
