// The doctor's findings in words: what is wrong, and what the user can do about it.
#include "connect/ConnectionDoctor.h"

#include "connect/UdevRule.h"
#include "lang/LangFile.h"
#include "link/PortSetting.h"

namespace
{

// Looks up a language-file text by its key; the callers fill its %1, %2, ... placeholders.
QString Text(const char *key)
{
    return LangText(QLatin1String(key));
}

// Example: holders "cups" with pid 812 and an unnamed one with pid 90 give "cups (pid 812), ? (pid
// 90)".
QString HolderList(const QList<PortHolder> &holders)
{
    QStringList names;
    for (const PortHolder &h : holders)
        names << QStringLiteral("%1 (pid %2)")
                     .arg(h.program.isEmpty() ? QStringLiteral("?") : h.program)
                     .arg(h.pid);
    return names.join(QStringLiteral(", "));
}

/// The group a user must be in for the node: the node's own, else the one the rule gives.
QString GroupToJoin(const DeviceAccess &device, bool serial)
{
    // When the node's group is unknown or is root, the group comes from the udev rule instead:
    // dialout for serial ports and lp otherwise.
    if (!device.groupName.isEmpty() && device.groupName != QLatin1String("root"))
        return device.groupName;
    return serial ? QStringLiteral("dialout") : QStringLiteral("lp");
}

QStringList DeniedLines(const DoctorReport &report, const DeviceAccess &device, bool serial,
                        const UserIdentity &who)
{
    const QString group = GroupToJoin(device, serial);
    // Two lines: first who was refused and why, with an unknown mode or group shown as "?"; then
    // the udev rule to install, naming the group to join and the user.
    return {Text("Lang_Doctor_Denied")
                .arg(report.setting, device.path,
                     device.modeText.isEmpty() ? QStringLiteral("?") : device.modeText,
                     device.groupName.isEmpty() ? QStringLiteral("?") : device.groupName, who.userName,
                     who.groupNames.join(QStringLiteral(", "))),
            Text("Lang_Doctor_UdevFix")
                .arg(QLatin1String(UdevRuleFile), QLatin1String(UdevRuleSource),
                     QLatin1String(serial ? UdevRuleSerialLine : UdevRulePrinterNode), group, who.userName)};
}

QStringList DeviceLines(const DoctorReport &report, const DeviceAccess &device, const UserIdentity &who)
{
    const bool serial = ParseSerialPortSetting(report.setting).has_value();
    const QString &port = report.setting;
    switch (device.result) {
    case DeviceAccessResult::NoSuchDevice:
        // An empty path means no node was found for the setting, which gets the path-less
        // NoUsbDevice text.
        if (device.path.isEmpty())
            return {Text("Lang_Doctor_NoUsbDevice").arg(port)};
        return {Text("Lang_Doctor_NoDevice").arg(port, device.path)};
    case DeviceAccessResult::PermissionDenied:
        return DeniedLines(report, device, serial, who);
    case DeviceAccessResult::Busy:
        return {Text("Lang_Doctor_Busy")
                    .arg(port, device.path,
                         device.holders.isEmpty() ? Text("Lang_Doctor_HolderUnknown")
                                                  : HolderList(device.holders))};
    case DeviceAccessResult::NotSerialLine:
        return {Text("Lang_Doctor_NotSerial").arg(port, device.path)};
    case DeviceAccessResult::Failed:
        return {Text("Lang_Doctor_OpenFailed").arg(port, device.path, device.systemError)};
    case DeviceAccessResult::Usable:
        break;
    }
    // A usable node gives the opens line, plus a second line when other programs also hold the
    // node.
    QStringList lines{Text("Lang_Doctor_PortOpens").arg(port, device.path)};
    if (!device.holders.isEmpty())
        lines << Text("Lang_Doctor_AlsoOpen").arg(port, device.path, HolderList(device.holders));
    return lines;
}

QStringList NetworkLines(const DoctorReport &report, const NetworkReach &reach)
{
    switch (reach.result) {
    case NetworkReachResult::Refused:
        return {Text("Lang_Doctor_Refused").arg(report.setting, reach.endpoint)};
    case NetworkReachResult::NoAnswer:
        return {Text("Lang_Doctor_NoAnswer").arg(report.setting, reach.endpoint)};
    case NetworkReachResult::Unreachable:
        return {Text("Lang_Doctor_Unreachable").arg(report.setting, reach.endpoint)};
    case NetworkReachResult::BadAddress:
        return {Text("Lang_Doctor_BadSetting").arg(report.setting)};
    case NetworkReachResult::Connected:
        break;
    }
    // Connected reuses the device's opens text, with the endpoint in place of the node path.
    return {Text("Lang_Doctor_PortOpens").arg(report.setting, reach.endpoint)};
}

QStringList AnswerLines(const DoctorReport &report)
{
    // A non-empty baudsTried marks a serial sweep. Its line names the speed and setting that
    // answered, or every speed tried in order.
    if (!report.baudsTried.isEmpty()) {
        if (report.verdict == DoctorVerdict::PrinterAnswered)
            return {Text("Lang_Doctor_BaudFound")
                        .arg(report.setting)
                        .arg(report.baudFound)
                        .arg(report.answeringSetting)};
        QStringList rates;
        for (int baud : report.baudsTried)
            rates << QString::number(baud);
        return {Text("Lang_Doctor_BaudNone").arg(report.setting, rates.join(QStringLiteral(", ")))};
    }
    if (report.verdict == DoctorVerdict::PrinterAnswered)
        return {Text("Lang_Doctor_PrinterAnswered").arg(report.setting)};
    return {Text("Lang_Doctor_NoPrinterAnswer").arg(report.setting)};
}

} // namespace

// Collects the findings in order: the device or network lines first, then the answer lines only
// for the two verdicts where the port opened.
QStringList DoctorReportLines(const DoctorReport &report)
{
    // A BadSetting without network findings means the text matched no port form. With network
    // findings, NetworkLines names the bad address instead.
    if (report.verdict == DoctorVerdict::BadSetting && !report.network)
        return {Text("Lang_Doctor_BadSetting").arg(report.setting)};
    QStringList lines;
    if (report.device)
        lines << DeviceLines(report, *report.device, report.who);
    if (report.network)
        lines << NetworkLines(report, *report.network);
    if (report.verdict == DoctorVerdict::PrinterAnswered || report.verdict == DoctorVerdict::NoPrinterAnswer)
        lines << AnswerLines(report);
    return lines;
}
