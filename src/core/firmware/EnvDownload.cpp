/*
 * Builds the boot-environment block from "env.txt" plus the entered text, then sends it to the
 * printer as one job: the "dfu" action, the block's header, the block and a final result byte. The
 * entry check and the block build run before the port opens, so an empty entry or a bad file never
 * reaches the printer. After the port opens, every write error or refusal becomes a Failure that
 * carries the transport's last result. Each such failure starts with the "download failed"
 * verdict.
 */
#include "firmware/EnvDownload.h"
#include "firmware/EnvImage.h"
#include "firmware/FirmwareSteps.h"

#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/Vocabulary.h"

using namespace FirmwareSteps;

namespace
{

// The block's result byte gets up to 5 reads 1000 ms apart. That is about five seconds, where the
// header's answer gets only one try.
constexpr int ResultTries = 5;
constexpr int ResultIntervalMs = 1000;

// Joins the download word, the success or fail word and the exclamation word. The result is the
// report on success and the first line of every failure.
QString verdict(const FirmwarePrinter &printer, bool success)
{
    return printer.text(QStringLiteral("Lang_Word_Download")) +
           printer.text(success ? QStringLiteral("Lang_Word_Success") : QStringLiteral("Lang_Word_fail")) +
           printer.text(QStringLiteral("Lang_Word_Exclamation"));
}

} // namespace

// The fault arrives as an int and is cast back. A value outside the enum falls through the switch
// to the empty text below.
QString EnvBuildFaultText(const FirmwarePrinter &printer, int fault, const QString &detail)
{
    const auto t = [&](const char *key) { return printer.text(QString::fromLatin1(key)); };
    switch (EnvBuildFault(fault)) {
    case EnvBuildFault::None:
        return {};
    case EnvBuildFault::FileMissing:
        return t("Lang_EnvVarFileNotExists") + t("Lang_Word_Exclamation");
    case EnvBuildFault::FileUnreadable:
        return t("Lang_Word_BreakDown") + t("Lang_Word_Exclamation") + detail +
               QStringLiteral("(ERRNO:20190913_095401)");
    case EnvBuildFault::TooLong:
        // For TooLong, the detail is the text's byte count, followed by the room, e.g. 70000 and
        // 65532.
        return t("Lang_Fw_EnvTooLong").arg(detail).arg(EnvTextRoom);
    }
    return {};
}

JobResult RunEnvDownload(CommandLayer &cmd, const FirmwarePrinter &printer, const QString &folder,
                         const QString &entered, FirmwareReport &report)
{
    // An entry of only whitespace counts as empty.
    if (entered.trimmed().isEmpty())
        return PrinterError{printer.text(QStringLiteral("Lang_EnvVarIsEmpty"))};
    QByteArray image;
    QString detail;
    // The block carries the trimmed entry, not the raw one.
    const EnvBuildFault fault = BuildEnvImage(folder, entered.trimmed(), image, &detail);
    if (fault != EnvBuildFault::None)
        return PrinterError{EnvBuildFaultText(printer, int(fault), detail)};

    const JobPort port(cmd, printer.text);
    if (port.fault())
        return port.fault();
    const auto failed = [&](const QString &why) {
        return Failure(cmd, printer, verdict(printer, false) + QStringLiteral("\r\n") + why);
    };
    // Pending input is dropped first, so old bytes cannot be read as the header's one-byte answer.
    cmd.DrainInput();
    if (cmd.Write(CommandLayer::DoActionFrame(DevKey::dfu)) != 0)
        return failed(printer.text(QStringLiteral("_Err_WriteData")));
    if (const std::optional<QString> refused = OfferImageHead(cmd, printer, EnvHeader(image)))
        return failed(*refused);
    if (cmd.Write(image) != 0)
        return failed(printer.text(QStringLiteral("_Err_WriteData")));
    // Only the printer's 0 says it kept the block; any other byte is its error code.
    if (const std::optional<QString> refused = ResultRefusal(cmd, printer, ResultTries, ResultIntervalMs))
        return failed(*refused);
    // The report's message is set only here; failures return their text in the error instead.
    report.message = verdict(printer, true);
    return std::nullopt;
}
