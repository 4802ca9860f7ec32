/*
 * Prepares an image for download. A short port session asks for the print resolution; after the
 * port closes, the picture is converted and the bitmap's width is checked against the limit for
 * that resolution.
 */
#include "files/ImageDownload.h"
#include "files/DownloadNames.h"
#include "files/MonoBitmap.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

int ReadPrintResolution(CommandLayer &cmd, const StoragePrinter &printer)
{
    if (cmd.ProtocolGeneration == 1) {
        bool ok = false;
        int value = 0;
        const int count = cmd.GetKeyWordProbe(KindWord, ok, false, KeyNo::Dpi, value);
        // Fewer than two probe results means no answer, which is reported as 0.
        return count >= 2 ? value : 0;
    }
    int count = 0;
    const QString reply =
        printer.keyParams ? cmd.GetValueTwoChunks(Key::dpi, count) : cmd.GetValue(Key::dpi, count);
    // A reply that is not a number parses as 0.
    return CommandLayer::WithoutLineEnd(reply).trimmed().toInt();
}

JobResult PrepareImageDownload(CommandLayer &cmd, const StoragePrinter &printer, const QString &source,
                               const QString &target, double factor)
{
    const auto failure = [&printer, &cmd](const QString &key) {
        return PrinterError{printer.text(key), cmd.LastTransportResult};
    };
    int dpi = 0;
    {
        const JobPort port(cmd, printer.text,
                           [&printer](CommandLayer &c) { return ProbeModelProtocol(c, printer.model); });
        if (port.fault())
            return port.fault();
        dpi = ReadPrintResolution(cmd, printer);
    }
    if (dpi <= 0)
        return failure(QStringLiteral("FormDownloadFont_ErrIO"));
    // Image errors carry only the text for the result key, with no transport result.
    if (const ImageResult converted = ConvertImageToMonoBitmap(source, target, factor);
        converted != ImageResult::Ok)
        return PrinterError{printer.text(ImageResultKey(converted))};
    if (const ImageResult width = CheckImageWidth(target, ImageWidthLimit(dpi)); width != ImageResult::Ok)
        return PrinterError{printer.text(ImageResultKey(width))};
    return std::nullopt;
}
