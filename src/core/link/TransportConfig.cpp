/*
 * Builds the process-wide transport configuration. fromEnvironment starts from the struct defaults
 * and overrides each time-out and device path whose variable is set. CurrentTransportConfig caches
 * that result under a mutex on first use and hands out copies. SetTransportConfig replaces the
 * cached value. ResetTransportConfig drops it, so the next CurrentTransportConfig reads the
 * environment again.
 */
#include "link/TransportConfig.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <mutex>
#include <optional>

namespace {

/// A time-out from the environment; unset, garbage or negative values keep `fallback`.
int EnvMilliseconds(const char *name, int fallback)
{
    bool ok = false;
    // ok is false for an unset or non-numeric variable, so "abc" keeps the default, and "-5" fails
    // the value check and keeps it too, while "0" is taken.
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return (ok && value >= 0) ? value : fallback;
}

void ReadEnvPath(const char *name, QString &path)
{
    const QString value = qEnvironmentVariable(name).trimmed();
    if (!value.isEmpty())
        path = value;
}

/// VEXEL_COMn_DEVICE for any n: serial adapters come and go, so there is no fixed list.
QMap<int, QString> EnvComDevices()
{
    // Accepts 1 to 999 without a leading zero: VEXEL_COM12_DEVICE maps to 12, while
    // VEXEL_COM0_DEVICE and VEXEL_COM012_DEVICE are skipped.
    static const QRegularExpression name(QStringLiteral("^VEXEL_COM([1-9][0-9]{0,2})_DEVICE$"));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QMap<int, QString> devices;
    for (const QString &key : environment.keys()) {
        const QRegularExpressionMatch match = name.match(key);
        const QString path = environment.value(key).trimmed();
        if (match.hasMatch() && !path.isEmpty())
            devices.insert(match.captured(1).toInt(), path);
    }
    return devices;
}

std::mutex configMutex;
std::optional<TransportConfig> currentConfig;

} // namespace

TransportConfig TransportConfig::fromEnvironment()
{
    TransportConfig config;
    config.readTimeoutMs = EnvMilliseconds("VEXEL_READ_TIMEOUT_MS", config.readTimeoutMs);
    config.quietGapMs = EnvMilliseconds("VEXEL_QUIET_GAP_MS", config.quietGapMs);
    config.connectTimeoutMs = EnvMilliseconds("VEXEL_CONNECT_TIMEOUT_MS", config.connectTimeoutMs);
    config.writeTimeoutMs = EnvMilliseconds("VEXEL_WRITE_TIMEOUT_MS", config.writeTimeoutMs);
    ReadEnvPath("VEXEL_USB_DEVICE", config.usbDevice);
    static const char *const lptNames[] = {"VEXEL_LPT1_DEVICE", "VEXEL_LPT2_DEVICE", "VEXEL_LPT3_DEVICE",
                                           "VEXEL_LPT4_DEVICE"};
    // Only LPT1 to LPT4 are read, and an unset or blank variable leaves no entry for that number.
    for (int n = 1; n <= 4; ++n) {
        QString path;
        ReadEnvPath(lptNames[n - 1], path);
        if (!path.isEmpty())
            config.lptDevices.insert(n, path);
    }
    config.comDevices = EnvComDevices();
    return config;
}

TransportConfig CurrentTransportConfig()
{
    std::lock_guard lock(configMutex);
    // The environment is read once and kept until a set or a reset.
    if (!currentConfig)
        currentConfig = TransportConfig::fromEnvironment();
    return *currentConfig;
}

void SetTransportConfig(const TransportConfig &config)
{
    std::lock_guard lock(configMutex);
    currentConfig = config;
}

void ResetTransportConfig()
{
    std::lock_guard lock(configMutex);
    currentConfig.reset();
}
