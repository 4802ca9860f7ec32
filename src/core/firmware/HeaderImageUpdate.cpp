/*
 * Updates the printer's firmware the image-with-header way as one job. After LoadImage and a
 * length check, the image's head goes out through OfferImageHead. The body follows in chunks
 * written without per-chunk answers, and ResultRefusal reads the printer's verdict before the
 * reset is sent. The JobPort lives only inside the inner block, so the port is closed on every
 * return there and before AwaitReturn waits for the new version.
 */
#include "firmware/HeaderImageUpdate.h"
#include "firmware/FirmwareFrames.h"
#include "firmware/FirmwareImageHeader.h"
#include "firmware/FirmwareSteps.h"

#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/Vocabulary.h"

using namespace FirmwareSteps;

namespace
{

constexpr int ChunkSize = 1024;
constexpr int ResultTries = 5;
constexpr int ResultIntervalMs = 1000;

// The success text adds a further key after the verdict; the failure text adds the restart hint
// "msgRP".
QString downloadVerdict(const FirmwarePrinter &printer, bool success)
{
    const auto t = [&](const char *key) { return printer.text(QString::fromLatin1(key)); };
    if (success)
        return t("Lang_Word_Download") + t("Lang_Word_Success") + t("Lang_Word_Exclamation") +
               QLatin1Char(' ') + t("Lang_All_00210081_12");
    return t("Lang_Word_Download") + t("Lang_Word_fail") + t("Lang_Word_Exclamation") + QLatin1Char(' ') +
           t("msgRP");
}

} // namespace

JobResult RunHeaderImageUpdate(CommandLayer &cmd, const FirmwarePrinter &printer,
                               const FirmwareRequest &request, JobContext &context, FirmwareReport &report)
{
    QByteArray image;
    if (JobResult refused = LoadImage(printer, request, image))
        return refused;
    report.imageSize = image.size();
    if (image.size() < ImageHeaderSize)
        return PrinterError{printer.text(QStringLiteral("Lang_Fw_ImageTooShort")).arg(ImageHeaderSize)};
    const QString byteProgress = printer.text(QStringLiteral("Lang_All_00210058_11"));
    const qint64 size = image.size();
    // Each failure after the port opened shows the failed verdict, the byte progress line and,
    // when given, the reason on its own line.
    const auto failed = [&](const QString &why) {
        QString text =
            downloadVerdict(printer, false) + QLatin1Char(' ') + FormatByteProgress(byteProgress, 0, size);
        if (!why.isEmpty())
            text += QStringLiteral("\r\n") + why;
        return Failure(cmd, printer, text);
    };
    qint64 sent = 0;
    {
        const JobPort port(cmd, printer.text);
        if (port.fault())
            return port.fault();
        report.oldVersion = VersionBefore(cmd, printer);
        // Stale input is drained before "dfu" so old bytes are not read as the head's answer.
        cmd.DrainInput();
        if (cmd.Write(CommandLayer::DoActionFrame(DevKey::dfu)) != 0)
            return Failure(cmd, printer,
                           printer.text(QStringLiteral("Lang_All_00210082_11")) +
                               printer.text(QStringLiteral("Lang_All_00210082_20")));
        if (const std::optional<QString> refused = OfferImageHead(cmd, printer, image.left(ImageHeaderSize)))
            return failed(*refused);
        sent = ImageHeaderSize;
        const qint64 body = size - ImageHeaderSize;
        // This is ceiling division over the body. A 3000-byte image has a 2924-byte body and 3
        // chunks of 1024, 1024 and 876 bytes, and sent starts at the head size.
        const int chunks = int((body + ChunkSize - 1) / ChunkSize);
        context.progress(0, chunks, FormatByteProgress(byteProgress, sent, size));
        for (int chunk = 0; chunk < chunks; ++chunk) {
            if (context.cancelled())
                return Cancelled(printer);
            const QByteArray bytes = image.mid(sent, ChunkSize);
            if (cmd.Write(bytes) != 0)
                return failed(printer.text(QStringLiteral("_Err_WriteData")));
            sent += bytes.size();
            context.progress(chunk + 1, chunks, FormatByteProgress(byteProgress, sent, size));
        }
        if (const std::optional<QString> refused = ResultRefusal(cmd, printer, ResultTries, ResultIntervalMs))
            return failed(*refused);
        // The image was taken, so the printer is told to restart; this write's outcome does not
        // change the job's result.
        cmd.Write(CommandLayer::DoActionFrame(DevKey::reset_printer));
    }
    report.message =
        downloadVerdict(printer, true) + QLatin1Char(' ') + FormatByteProgress(byteProgress, sent, size);
    return AwaitReturn(cmd, printer, context, report);
}
