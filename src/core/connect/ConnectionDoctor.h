#pragma once
// The connection doctor: why a port does not open, in words a user can act on, and
// whether a printer answers behind it. For a device node it looks at the node itself
// (missing, permission bits, held by another program); for a network setting it tries
// the address; for a serial port whose printer stays silent it sweeps the usual baud
// rates until the printer answers.

#include "link/DeviceAccess.h"
#include "link/NetworkReach.h"
#include "link/TransportConfig.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The speeds serial printers are usually set to, slowest first.
const QList<int> &UsualBaudRates();

struct DoctorSettings {
    QString setting;
    TransportConfig config = CurrentTransportConfig();
    UserIdentity who = CurrentUserIdentity();
    /// Ask the printer for its version once the port opens (the sweep needs it).
    bool probe = true;
};

enum class DoctorVerdict {
    PrinterAnswered, // the port opens and a printer answered (perhaps at another baud)
    NoPrinterAnswer, // the port opens, nothing answered
    PortUnusable,    // the port does not open; the report says why
    BadSetting,      // the setting text is not a port setting
};

struct DoctorReport {
    DoctorVerdict verdict = DoctorVerdict::BadSetting;
    QString setting;
    UserIdentity who; // for whom the device was checked
    std::optional<DeviceAccess> device;
    std::optional<NetworkReach> network;
    /// Serial ports: the speeds tried, in order, and the setting the printer answered at.
    QList<int> baudsTried;
    int baudFound = 0;
    QString answeringSetting;
};

/// Runs every check of `settings.setting`; blocks for the probes (a printer thread or the CLI).
DoctorReport RunConnectionDoctor(const DoctorSettings &settings);

/// The findings in the current language, one per line.
QStringList DoctorReportLines(const DoctorReport &report);

/// Why `setting` does not open, in one line, from the checks that need no printer
/// exchange; empty when the checks find nothing wrong.
QString ExplainPortOpenFailure(const QString &setting);

/// "COMn,<baud>,..." with the other parts of `setting` kept.
QString SerialSettingAtBaud(const QString &setting, int baud);
