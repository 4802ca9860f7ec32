/*
 * Reads the printer's version, asks the list service for the model's latest version, and compares
 * the two into a verdict. Also picks the service address and accepts only http and https links.
 */
#include "status/FirmwareVersionCheck.h"
#include "status/FirmwareVersion.h"
#include "status/VersionCompare.h"

#include "model/SysPmStore.h"
#include "protocol/CommandLayer.h"

#include <QUrl>

VersionCheck CheckFirmwareVersion(CommandLayer &cmd, const PrinterTraits &printer,
                                  const QString &serviceAddress, const QString &model,
                                  const FirmwareListQuery &query, bool debugMode)
{
    VersionCheck check;
    ReadFirmwareVersion(cmd, printer, true, check.current);
    check.current = check.current.trimmed();
    // An empty version leaves the default verdict, NoPrinterAnswer.
    if (check.current.isEmpty())
        return check;
    CmdsFirmwareInfo info;
    if (!query || !query(serviceAddress, model, info) || info.latestVersion.trimmed().isEmpty()) {
        check.verdict = VersionVerdict::ServiceFailed;
        if (!debugMode)
            return check;
        // Debug mode goes on with an assumed latest version, so the comparison below replaces
        // ServiceFailed.
        info.latestVersion = DebugLatestVersion;
    }
    check.latest = info.latestVersion.trimmed();
    check.link = info.link.trimmed();
    // The latest version is compared against the current one: greater gives Newer, while equal or
    // lower gives UpToDate.
    const std::optional<int> order = CompareVersions(check.latest, check.current);
    if (!order)
        check.verdict = VersionVerdict::NotComparable;
    else
        check.verdict = *order > 0 ? VersionVerdict::Newer : VersionVerdict::UpToDate;
    return check;
}

FirmwareListQuery LibraryFirmwareListQuery()
{
    return [](const QString &address, const QString &model, CmdsFirmwareInfo &info) {
        return CmdsLib().GetPrtFirmwareLastOutputInfo(address, model, info);
    };
}

// The environment variable comes first, then the stored setting, then the built-in address.
QString FirmwareListAddress(const SysPmStore *store)
{
    const QString forced = qEnvironmentVariable(FirmwareListAddressVariable).trimmed();
    if (!forced.isEmpty())
        return forced;
    const QString set = store ? store->read(SysPmKey::PFwVServiceUrlAddr).trimmed() : QString();
    return set.isEmpty() ? DefaultFirmwareListAddress : set;
}

bool IsOpenableLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
