/*
 * Holds the steps the firmware ways share. LoadImage checks the file and its model before any port
 * work. VersionBefore reads over the open port. OfferImageHead follows the update action, and
 * ResultRefusal judges the byte after the image. AwaitReturn comes last and opens and closes the
 * port itself on each try. All texts go through printer.text.
 */
#include "firmware/FirmwareSteps.h"
#include "firmware/FirmwareImageHeader.h"

#include "protocol/CommandLayer.h"

#include <QDeadlineTimer>
#include <QFile>

namespace FirmwareSteps
{

namespace
{

// The printer needs a moment after the update action and after the head.
constexpr int HeadSettlePauseMs = 100;

/// Version replies refused one after another before the wait for the printer gives up.
constexpr int RefusedVersionReplies = 3;
} // namespace

// The error carries cmd.LastTransportResult, so the caller sees the transport's code beside the
// text.
PrinterError Failure(const CommandLayer &cmd, const FirmwarePrinter &printer, const QString &text)
{
    Q_UNUSED(printer);
    return {text, cmd.LastTransportResult};
}

QString UpdateFailedText(const FirmwarePrinter &printer)
{
    return printer.text(QStringLiteral("msgUF")) + QStringLiteral("\r\n") +
           printer.text(QStringLiteral("msgRP"));
}

// Unlike Failure, this is built with code 0 and its third field set, and it never consults the
// transport.
PrinterError Cancelled(const FirmwarePrinter &printer)
{
    QString text = printer.text(QStringLiteral("Lang_All_00210080_55"));
    text.replace(QStringLiteral("{0}"), printer.text(QStringLiteral("Lang_All_00210080_11")));
    return {text + printer.text(QStringLiteral("msgRP")), 0, true};
}

JobResult LoadImage(const FirmwarePrinter &printer, const FirmwareRequest &request, QByteArray &image)
{
    // The path is trimmed so that surrounding whitespace does not make the open fail.
    QFile file(request.path.trimmed());
    if (!file.open(QIODevice::ReadOnly))
        return PrinterError{printer.text(QStringLiteral("_Err_FileNotExist"))};
    image = file.readAll();
    const std::optional<FirmwareImageHeader> header = ReadImageHeader(image);
    // The model is compared only when a header exists, the request is not forced and the printer's
    // model is known. The comparison ignores case, so "ab100" matches "AB100".
    if (header && !request.force && !printer.model.isEmpty() &&
        header->model.compare(printer.model, Qt::CaseInsensitive) != 0)
        return PrinterError{
            printer.text(QStringLiteral("Lang_Fw_OtherModel")).arg(header->model, printer.model)};
    return std::nullopt;
}

std::optional<quint8> ReadResultByte(CommandLayer &cmd, int tries, int intervalMs)
{
    char byte = 0;
    int got = 0;
    // Only `got` decides the outcome; the call's return value is not checked.
    cmd.TimedRead(&byte, 1, got, tries, intervalMs);
    if (got < 1)
        return std::nullopt;
    return quint8(byte);
}

QString ResultCodeText(const FirmwarePrinter &printer, quint8 code)
{
    return printer.text(QStringLiteral("Lang_Fw_ResultCode")).arg(code);
}

std::optional<QString> ResultRefusal(CommandLayer &cmd, const FirmwarePrinter &printer, int tries,
                                     int intervalMs)
{
    const std::optional<quint8> result = ReadResultByte(cmd, tries, intervalMs);
    if (!result)
        return printer.text(QStringLiteral("_Err_ReadData"));
    if (*result != 0)
        return ResultCodeText(printer, *result);
    return std::nullopt;
}

std::optional<QString> OfferImageHead(CommandLayer &cmd, const FirmwarePrinter &printer,
                                      const QByteArray &head)
{
    // The printer gets a settle pause before and after the head.
    cmd.Sleep(HeadSettlePauseMs);
    if (cmd.Write(head) != 0)
        return printer.text(QStringLiteral("_Err_WriteData"));
    cmd.Sleep(HeadSettlePauseMs);
    // There is one read with no interval, so the answer byte must already be there after the
    // second pause.
    return ResultRefusal(cmd, printer, 1, 0);
}

QString VersionBefore(CommandLayer &cmd, const FirmwarePrinter &printer)
{
    QString version;
    // An unset or failing readVersion gives empty, which VersionChangeText shows as "?".
    if (printer.readVersion && printer.readVersion(cmd, version))
        return version.trimmed();
    return {};
}

JobResult AwaitReturn(CommandLayer &cmd, const FirmwarePrinter &printer, JobContext &context,
                      FirmwareReport &report)
{
    // Without readVersion there is nothing to wait for, and the update counts as done without a
    // new version.
    if (!printer.readVersion)
        return std::nullopt;
    // The step is at least 1 ms and the deadline at least one step.
    const int step = qMax(1, printer.returnStepMs);
    // The limit counts the reads as well as the pauses: a printer that takes the
    // connection and never answers costs a whole read time-out per try.
    const QDeadlineTimer deadline(qMax(step, printer.returnLimitMs));
    int refusedInARow = 0;
    // Being a do-while, the loop tries at least once even if the limit is 0.
    do {
        if (context.cancelled())
            return Cancelled(printer);
        cmd.Sleep(step);
        // A port that will not open yet jumps to the deadline check and leaves the refusal count
        // unchanged.
        if (!cmd.EnsurePortOpenQuiet(false))
            continue;
        QString version;
        const bool answered = printer.readVersion(cmd, version) && !version.trimmed().isEmpty();
        // Only a failed read that ends in ReplyRefused counts as refused. Silence resets the count
        // below, so only three refused replies in a row end the wait early.
        const bool refused = !answered && cmd.LastTransportResult == ReplyRefused;
        // The port is closed after every try, whatever the answer.
        cmd.ClosePortQuiet();
        if (answered) {
            report.newVersion = version.trimmed();
            report.message += QStringLiteral("\r\n") + VersionChangeText(printer, report);
            return std::nullopt;
        }
        // The printer is back but its version reply is garbled or cut every time: waiting
        // longer would only hide that the update's outcome cannot be read.
        refusedInARow = refused ? refusedInARow + 1 : 0;
        if (refusedInARow >= RefusedVersionReplies)
            return PrinterError{report.message + QStringLiteral("\r\n") +
                                    printer.text(QStringLiteral("_Err_ReadData")),
                                ReplyRefused};
    } while (!deadline.hasExpired());
    // The limit is shown in whole seconds, e.g. 60000 ms shows as 60.
    return PrinterError{report.message + QStringLiteral("\r\n") +
                        printer.text(QStringLiteral("Lang_Fw_NoReturn")).arg(printer.returnLimitMs / 1000)};
}

} // namespace FirmwareSteps

QString VersionChangeText(const FirmwarePrinter &printer, const FirmwareReport &report)
{
    // Either version shows as "?" when it is empty.
    const QString unknown = QStringLiteral("?");
    return printer.text(QStringLiteral("Lang_Fw_VersionChange"))
        .arg(report.oldVersion.isEmpty() ? unknown : report.oldVersion,
             report.newVersion.isEmpty() ? unknown : report.newVersion);
}
