#pragma once
// Auto templates: label formats the printer applies by itself while its auto-label
// mode ("autoform_switch") is on. Listing them, printing and deleting one, and the
// switch, both as the Files page does it and as the auto-template frame does it
// (which waits for the printer's "OK"). Each function works on an open port.

#include "files/StoragePrinter.h"

#include <QStringList>

#include <optional>

class CommandLayer;

/// The longest auto-template file name (without folder) the printer keeps.
inline constexpr int AutoTemplateNameMax = 31;

/// The auto-template column and file type are offered for this printer.
bool AutoTemplatesOffered(const StoragePrinter &printer);

/// Why a chosen auto-template file name is refused: the text of
/// "Lang_Word_FileNameLenMax" with 31 in place of "%s"; empty when it may be sent.
QString CheckAutoTemplateName(const QString &fileName, const StoragePrinter &printer);

struct AutoTemplateList {
    /// The reply as it came (AutoTemplateReply); on a generation-2 printer without
    /// several names it is also the name print and delete use.
    QString reply;
    /// The names print and delete use, row for row (AutoTemplateNames).
    QStringList names;
    /// What the list shows, row for row.
    QStringList shown;
    /// The auto-label mode as read; nothing when it was not asked.
    std::optional<bool> switchOn;
};

/// The Files page's query: nothing when the printer reported nothing.
std::optional<AutoTemplateList> RefreshAutoTemplates(CommandLayer &cmd, const StoragePrinter &printer);

/// The auto-label mode read alone: the text value "on", or the key byte 1.
std::optional<bool> ReadAutoformSwitch(CommandLayer &cmd, const StoragePrinter &printer);

/// Switches the auto-label mode on or off, bracketed by "unlock_para" and
/// "save_param_zone" where the printer needs them. False when the frame could not be
/// written. A printer that answers the switch gets its word read away.
bool SetAutoformSwitch(CommandLayer &cmd, const StoragePrinter &printer, bool on);

/// "do print" of a stored auto template.
bool PrintAutoTemplate(CommandLayer &cmd, const QString &name);

struct AutoTemplateDeletion {
    /// The list as the printer reports it afterwards (nothing when it reported nothing).
    std::optional<AutoTemplateList> left;
    /// True when the printer no longer holds the name (or confirmed with "OK").
    bool deleted = false;
};
/// Deletes one auto template by its stored name and asks for the list again: the row
/// leaves only when the printer no longer lists it or said "OK".
AutoTemplateDeletion DeleteAutoTemplate(CommandLayer &cmd, const StoragePrinter &printer,
                                        const QString &name);

// ---- the auto-template frame's variants ---------------------------------------------

/// Waits for the printer's "OK" for about `totalMs`: reads of 2 bytes (2 tries, 100 ms)
/// with 50 ms between rounds. The rounds are counted, not timed.
bool AwaitOk(CommandLayer &cmd, int totalMs);

/// The frame's list: input drained, the reply read with retries; with the printer's
/// several-names feature every non-empty trimmed name is a row.
std::optional<AutoTemplateList> ListAutoTemplatesForFrame(CommandLayer &cmd, const StoragePrinter &printer);

/// The frame's switch: `value` is "on", "off" or a template name; with `awaitOk` the
/// printer's "OK" is waited for (2000 ms). True when written (and confirmed when awaited).
bool SwitchAutoformTo(CommandLayer &cmd, const QString &value, bool awaitOk);

/// The frame's delete: with the printer's confirming feature a 3-byte "OK" is waited
/// for; the row leaves only when the printer no longer lists the name.
AutoTemplateDeletion DeleteAutoTemplateForFrame(CommandLayer &cmd, const StoragePrinter &printer,
                                                const QString &name);
