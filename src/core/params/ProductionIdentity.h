#pragma once
// The production-line identity of a printer: its model name, maker name, printer
// name and print-head maker name, and whether its self-test page prints the Ethernet
// and the serial information. Read for the production-line window and written by it
// (and by vexel-cli identity) in factory mode. The port is closed on every path.

#include "params/InputCheck.h"
#include "params/PageEnv.h"

#include <QString>
#include <QStringList>

#include <optional>

class CommandLayer;

/// The longest name the printer keeps (key-number texts of 32 bytes).
inline constexpr int IdentityNameBytes = 32;

/// What the window or the command line asks to write; a row without a value is not
/// written. The switches are the self-test page's Ethernet and serial information.
struct IdentityRequest {
    std::optional<QString> model, maker, printer, headMaker;
    std::optional<bool> ethernetInfo, serialInfo;
};

/// What the printer holds; a field stays empty when it was not read (not supported,
/// or the read ended before it).
struct IdentityReading {
    bool portOpened = false;
    bool answered = false; ///< the frame family was found
    bool complete = false; ///< every item the model has was read
    int generation = 0;
    std::optional<QString> model, maker, printer, headMaker;
    std::optional<bool> ethernetInfo, serialInfo;
    bool ethernetSupported = false, serialSupported = false;
    bool printerRow = false; ///< the model has a printer name of its own
    bool headRow = false;    ///< key-number printers keep the print-head maker
};

struct IdentityWriteResult {
    bool portOpened = false;
    bool answered = false;
    /// The rows whose write did not reach the printer, by their label keys
    /// ("lblFactoryName"), and actions by name; empty when every write went out.
    QStringList failed;
};

/// A name the printer can keep: not empty, none of "," "]" or a double quote (they
/// end the name lists and the frame's operand), at most 32 bytes as sent.
bool IdentityNameAcceptable(const QString &name);

/// The first refusal of a request before anything is sent: a row to write with an
/// empty name (it would erase the printer's), or a name the printer cannot keep.
/// Empty when the request may go out.
QString IdentityRefusal(const IdentityRequest &request, const LangLookup &text);

/// The switch block of key number 474 with the Ethernet bit (0) and the serial bit
/// (1) changed as asked and every other bit as it was.
quint32 SwitchBlock(quint32 old, std::optional<bool> ethernetInfo, std::optional<bool> serialInfo);

IdentityReading ReadIdentity(CommandLayer &cmd, const PageEnv &env);
IdentityWriteResult WriteIdentity(CommandLayer &cmd, const PageEnv &env, const IdentityRequest &request);
