// The printer's status bytes under each decoding, and the status and information
// readings over a link whose replies are the fuzz input.
#include "ReplyFuzzing.h"
#include "status/StatusReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const quint8 choice = in.byte();
    const quint8 features = in.byte();
    const QByteArray status = in.chunk();

    // Each status chunk goes through all three decodings, both for the keys shown with their
    // severities and for the condition keys.
    for (const StatusDecoding decoding :
         {StatusDecoding::ActiveHigh, StatusDecoding::ActiveLow, StatusDecoding::ActiveLowWithWifi}) {
        for (const QString &key : StatusShownKeys(status, int(status.size()), decoding))
            SeverityOf(key);
        StatusConditionKeys(status, decoding);
    }
    // Bit 0 of choice gives a first argument of 1 or 2; bit 1 gives the flag.
    ShownDistance(QString::fromLatin1(status), 1 + (choice & 1), choice & 2);

    ReplyFuzzing fuzz;
    fuzz.queueReplies(in);
    fuzz.cmd.ProtocolGeneration = choice % 3;
    PrinterTraits printer;
    // Each key selects one of the eight feature bits by its hash modulo 8: a key hashing to 10
    // reads bit 2.
    printer.has = [features](const QString &key) { return (features >> (qHash(key) % 8)) & 1; };
    printer.keyFramesForced = choice & 4;
    printer.unitIsMm = choice & 8;
    // Bit 0x10 picks a status reading or an information reading; bits 0 and 1 also feed the
    // generation through choice % 3.
    if (choice & 0x10) {
        ReadPrinterStatus(fuzz.cmd, printer);
    } else {
        PrinterInfo info;
        ReadPrinterInfo(fuzz.cmd, printer, info);
    }
    return 0;
}
