#pragma once
// Steps the firmware ways share: the image checks before anything is sent, the
// printer's one-byte result, the wait for a printer that restarts, the messages.

#include "firmware/FirmwareJob.h"

#include <QByteArray>

class CommandLayer;

namespace FirmwareSteps
{

/// The error for `key` with the transport's last result.
PrinterError Failure(const CommandLayer &cmd, const FirmwarePrinter &printer, const QString &text);
/// The cancel: "cancelled" and that the printer should be restarted.
PrinterError Cancelled(const FirmwarePrinter &printer);
/// "msgUF" CR LF "msgRP": the update failed, restart the printer.
QString UpdateFailedText(const FirmwarePrinter &printer);

/// Reads the image whole, refusing a missing file and (unless forced) an image whose
/// header names another model. Empty on success.
JobResult LoadImage(const FirmwarePrinter &printer, const FirmwareRequest &request, QByteArray &image);

/// The printer's result byte after an image: up to `tries` reads `intervalMs` apart.
/// Nothing when no byte came.
std::optional<quint8> ReadResultByte(CommandLayer &cmd, int tries, int intervalMs);
/// "The printer reported error code N."
QString ResultCodeText(const FirmwarePrinter &printer, quint8 code);
/// The printer's result byte judged: nothing when it is 0 (taken), else why not: no
/// byte came ("_Err_ReadData") or the printer's error code.
std::optional<QString> ResultRefusal(CommandLayer &cmd, const FirmwarePrinter &printer, int tries,
                                     int intervalMs);
/// After the update action: the image's head, a settle pause either side, and the
/// printer's one byte that says whether it takes the image; nothing when it does,
/// else why not.
std::optional<QString> OfferImageHead(CommandLayer &cmd, const FirmwarePrinter &printer,
                                      const QByteArray &head);

/// The version before the update, over the open port (empty when unknown).
QString VersionBefore(CommandLayer &cmd, const FirmwarePrinter &printer);
/// After an update that the printer took: waits (bounded, cancellable) until the
/// printer answers its version again, then adds "old → new" to the report's message.
/// A printer that does not come back is a failure that says so.
JobResult AwaitReturn(CommandLayer &cmd, const FirmwarePrinter &printer, JobContext &context,
                      FirmwareReport &report);

} // namespace FirmwareSteps
