#pragma once
// Reading the printer's status and its information (version, serial number, cut
// counter, printed distance), and writing the serial number in factory mode.

#include "protocol/CommandLayer.h"
#include "status/PrinterTraits.h"
#include "status/StatusDecoding.h"

#include <QStringList>

enum class ReadOutcome { Done, PortFailed, NoAnswer };

struct StatusReading {
    ReadOutcome outcome = ReadOutcome::Done;
    QByteArray bytes; // the raw reply (up to 5 bytes; only 0 to 2 are decoded)
    int count = 0;
    QStringList keys; // shown conditions by language key
};

/// Opens the port, reads "printer_status" with the generation already probed, decodes
/// it and closes the port. The caller shows "FormDownloadFont_ErrIO" on NoAnswer.
StatusReading ReadPrinterStatus(CommandLayer &cmd, const PrinterTraits &printer);

struct PrinterInfo {
    ReadOutcome outcome = ReadOutcome::Done;
    QString version;
    QString serialNo;
    bool cutCounterShown = false;
    QString cutCount;
    QString distance;   // as shown, "0.00" metres
    bool complete = false; // every step read something
};

/// The shown distance in metres: key-number printers count 1/1000 of the unit in
/// use (inches are first converted to whole millimetres), text printers 1/100 inch.
QString ShownDistance(const QString &reply, int protocolGeneration, bool unitIsMm);

/// The firmware version on an open port with a known generation: "version" (two
/// chunks for the key-parameter models), or on a key-number printer "printer_version"
/// and, when that brings nothing, "version". False when nothing came back.
bool ReadPrinterVersion(CommandLayer &cmd, const PrinterTraits &printer, QString &version);

/// The information button: opens the port, probes the frame family, reads, closes.
PrinterInfo ReadPrinterInformation(CommandLayer &cmd, const PrinterTraits &printer);
/// The reading itself, on an open port with a known generation; an empty answer
/// ends it and leaves the later fields empty.
void ReadPrinterInfo(CommandLayer &cmd, const PrinterTraits &printer, PrinterInfo &info);

enum class SerialWriteOutcome { NothingToWrite, PortFailed, NoAnswer, Written };
/// Writes the serial number (factory mode), saves it and restarts the printer.
SerialWriteOutcome WriteSerialNumber(CommandLayer &cmd, const PrinterTraits &printer, const QString &serialNo);
