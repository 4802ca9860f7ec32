/*
 * Diagnoses a port setting. RunConnectionDoctor trims the text, picks the network or device checks
 * by its form, and fills a DoctorReport that DoctorReportLines turns into words. The device checks
 * look at the node's access first and ask the printer only when the node is usable and probing is
 * on. Serial settings are probed at each usual speed, the configured one first, until one answers.
 * Each probe uses a printer object and command layer made for it and set to quick timing.
 * ExplainPortOpenFailure runs the same checks without probing and returns words only for an
 * unusable port or a bad setting.
 */
#include "connect/ConnectionDoctor.h"

#include "link/PortSetting.h"
#include "link/Transport.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

namespace
{

/// A probe of its own: a printer object and command layer apart from the program's,
/// so that the doctor never disturbs a port the program holds.
bool PrinterAnswers(const QString &setting)
{
    CommandLayer probe;
    // A printer object that cannot be created counts as no answer.
    if (PrinterCreator(&probe.Handle, QString::fromLatin1(TransportModelId)) != TransportOk)
        return false;
    probe.CurrentPortSetting = setting;
    probe.SetTiming(ReplyTiming::Quick);
    bool answered = false;
    {
        // The inner block makes the guard end before PrinterDestroy runs on the handle.
        const PortGuard guard(probe, false);
        // Any answer to the version request will do: both frame families reply to it.
        answered = guard.isOpen() && probe.ProbeProtocol({true, true}) != 0;
    }
    PrinterDestroy(&probe.Handle);
    return answered;
}

/// The setting's own speed first, then the others of the usual list.
QList<int> SweepOrder(int own)
{
    // Example: own 19200 gives 19200, 9600, 38400, 57600, 115200. A speed that is not in the list
    // is tried first, followed by all five.
    QList<int> order{own};
    for (int baud : UsualBaudRates())
        if (baud != own)
            order.append(baud);
    return order;
}

void SweepBaudRates(const SerialPortSetting &serial, const QString &setting, DoctorReport &report)
{
    for (int baud : SweepOrder(serial.baud)) {
        const QString candidate = SerialSettingAtBaud(setting, baud);
        // Every speed is recorded before it is tried, so a failed sweep can list them all.
        report.baudsTried.append(baud);
        if (PrinterAnswers(candidate)) {
            report.baudFound = baud;
            report.answeringSetting = candidate;
            report.verdict = DoctorVerdict::PrinterAnswered;
            return;
        }
    }
    report.verdict = DoctorVerdict::NoPrinterAnswer;
}

void ExamineNetwork(const DoctorSettings &settings, DoctorReport &report)
{
    report.network = CheckNetworkReach(settings.setting, settings.config.connectTimeoutMs);
    // A bad address gets BadSetting rather than PortUnusable. The network findings stay in the
    // report so that the lines can name it.
    if (report.network->result == NetworkReachResult::BadAddress) {
        report.verdict = DoctorVerdict::BadSetting;
        return;
    }
    if (report.network->result != NetworkReachResult::Connected) {
        report.verdict = DoctorVerdict::PortUnusable;
        return;
    }
    // With probing off, a connection that opens counts as PrinterAnswered, and the setting becomes
    // the answering one.
    report.verdict = !settings.probe || PrinterAnswers(settings.setting) ? DoctorVerdict::PrinterAnswered
                                                                         : DoctorVerdict::NoPrinterAnswer;
    if (report.verdict == DoctorVerdict::PrinterAnswered)
        report.answeringSetting = settings.setting;
}

void ExamineDevice(const DoctorSettings &settings, DoctorReport &report)
{
    const auto serial = ParseSerialPortSetting(settings.setting);
    const QString path = DevicePathForSetting(settings.setting, settings.config);
    report.device = CheckDeviceAccess(path, serial.has_value(), settings.who);
    if (report.device->result != DeviceAccessResult::Usable) {
        report.verdict = DoctorVerdict::PortUnusable;
        return;
    }
    if (!settings.probe) {
        report.verdict = DoctorVerdict::NoPrinterAnswer;
        return;
    }
    // Serial settings sweep the speeds; USB and LPT settings are probed once, as given.
    if (serial) {
        SweepBaudRates(*serial, settings.setting, report);
        return;
    }
    const bool answered = PrinterAnswers(settings.setting);
    report.verdict = answered ? DoctorVerdict::PrinterAnswered : DoctorVerdict::NoPrinterAnswer;
    if (answered)
        report.answeringSetting = settings.setting;
}

} // namespace

const QList<int> &UsualBaudRates()
{
    static const QList<int> rates{9600, 19200, 38400, 57600, 115200};
    return rates;
}

QString SerialSettingAtBaud(const QString &setting, int baud)
{
    const auto serial = ParseSerialPortSetting(setting);
    if (!serial)
        return setting;
    // Rebuilds the setting from its parsed fields with only the speed replaced; parity and flow
    // are stored as character codes. A text that is not a serial setting comes back unchanged.
    return QStringLiteral("COM%1,%2,%3,%4,%5,%6")
        .arg(serial->comNumber)
        .arg(baud)
        .arg(QLatin1Char(char(serial->parity)))
        .arg(serial->dataBits)
        .arg(serial->stopBits)
        .arg(QLatin1Char(char(serial->flow)));
}

DoctorReport RunConnectionDoctor(const DoctorSettings &settings)
{
    DoctorReport report;
    report.setting = settings.setting.trimmed();
    report.who = settings.who;
    // Only the leading word "NET" selects the network checks. USB, LPT and serial forms go to the
    // device checks, and anything else is BadSetting with neither check run.
    const QString prefix = PortSettingPrefix(report.setting);
    if (prefix == QLatin1String("NET"))
        ExamineNetwork(settings, report);
    else if (IsUsbPortSetting(report.setting) || ParseLptPortSetting(report.setting) ||
             ParseSerialPortSetting(report.setting))
        ExamineDevice(settings, report);
    else
        report.verdict = DoctorVerdict::BadSetting;
    return report;
}

QString ExplainPortOpenFailure(const QString &setting)
{
    DoctorSettings settings;
    settings.setting = setting;
    settings.probe = false;
    // The open has just waited its full time-out; a second look at a silent address is kept short.
    settings.config.connectTimeoutMs = qMin(settings.config.connectTimeoutMs, 1500);
    const DoctorReport report = RunConnectionDoctor(settings);
    // A port that opens gives an empty text here, even with probing off.
    if (report.verdict != DoctorVerdict::PortUnusable && report.verdict != DoctorVerdict::BadSetting)
        return QString();
    return DoctorReportLines(report).join(QLatin1Char(' '));
}
