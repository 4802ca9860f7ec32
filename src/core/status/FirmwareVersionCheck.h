#pragma once
// CheckFirmwareVersion without its window: the printer's version is read (the port
// opened and closed for it), the firmware list service is asked through the command
// support library for the model's latest version and its link, and the two versions
// are compared numerically. Runs as a printer job: it talks to the printer and waits
// on the network.

#include "status/PrinterTraits.h"

#include "protocol/CommandSupportLibrary.h"

#include <QString>

#include <functional>

class CommandLayer;
class SysPmStore;

enum class VersionVerdict {
    NoPrinterAnswer, ///< no version came back: the check stops without a message
    ServiceFailed,   ///< the list service did not answer or had nothing for the model
    NotComparable,   ///< a version that is not a version
    Newer,           ///< the service lists a newer firmware
    UpToDate
};

struct VersionCheck {
    VersionVerdict verdict = VersionVerdict::NoPrinterAnswer;
    QString current;
    QString latest;
    QString link;
};

/// Asks the service for the model's latest firmware; false when it gave no answer.
using FirmwareListQuery =
    std::function<bool(const QString &address, const QString &model, CmdsFirmwareInfo &info)>;

/// The latest version debug mode assumes when the service cannot be reached.
inline const QString DebugLatestVersion = QStringLiteral("1.00.48");

VersionCheck CheckFirmwareVersion(CommandLayer &cmd, const PrinterTraits &printer,
                                  const QString &serviceAddress, const QString &model,
                                  const FirmwareListQuery &query, bool debugMode = false);

/// The query through the process's command support library.
FirmwareListQuery LibraryFirmwareListQuery();

/// Environment variable that points one run at another list service (the virtual
/// printer's), leaving the remembered setting alone.
inline constexpr const char *FirmwareListAddressVariable = "VEXEL_FIRMWARE_LIST_ADDRESS";
/// The service address: the variable above when set, else the setting
/// "PFwVServiceUrlAddr", else the built-in address.
QString FirmwareListAddress(const SysPmStore *store);

/// Only http and https links are opened in the browser.
bool IsOpenableLink(const QString &link);
