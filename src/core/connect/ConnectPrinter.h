#pragma once
// The connect sequence that follows every model change while the automatic
// connection is on: open the port through the device object, write the connect
// records, read the resolution and the firmware version, close the port. And the
// probe of the model change that it relies on for the frame family.
// Both do printer I/O: they run on the printer thread (or in the command line).

#include "status/PrinterTraits.h"

#include <QString>

class CommandLayer;
class ConnectRecords;
class TDevPrt;

/// The model change's probe: opens the port quietly through the device object with
/// the setting in force, stores ProbeProtocol's answer in ProtocolGeneration and
/// closes the port again. A port that does not open gives generation 0.
int ProbeOnModelChange(CommandLayer &cmd, TDevPrt &device, const QString &baseModel);

struct ConnectRequest {
    QString shownModel;    // the model box's text, recorded as "PrinterName"
    PrinterTraits printer; // the base model and its features
    /// Also ask the printer which model it is (the window tells a different one).
    bool readModel = false;
};

struct ConnectOutcome {
    bool ran = false; // false when the printer object was never created
    bool opened = false;
    QString resolution; // PrinterResolution ("203"); empty when it was not read
    bool versionRead = false;
    QString version;
    QString reportedModel; // the model the printer named; empty when not asked or not told
};

/// ConnectPrinter. A port that does not open leaves only the "Failed" record; a
/// printer that gives no resolution ends the sequence there. The port is closed on
/// every path out of it.
ConnectOutcome ConnectPrinter(CommandLayer &cmd, TDevPrt &device, ConnectRecords &records,
                              const ConnectRequest &request);
