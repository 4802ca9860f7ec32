#pragma once
// The udev rule the package installs so that printer devices open without root: USB
// printer nodes go to group "lp", USB serial adapters to group "dialout".

inline constexpr const char *UdevRuleFile = "/usr/lib/udev/rules.d/60-vexel-printers.rules";
inline constexpr const char *UdevRuleSource = "packaging/udev/60-vexel-printers.rules";
inline constexpr const char *UdevRulePrinterNode =
    "SUBSYSTEM==\"usbmisc\", KERNEL==\"lp[0-9]*\", GROUP=\"lp\", MODE=\"0660\"";
inline constexpr const char *UdevRuleSerialLine =
    "SUBSYSTEM==\"tty\", KERNEL==\"ttyUSB[0-9]*|ttyACM[0-9]*\", GROUP=\"dialout\", MODE=\"0660\"";
