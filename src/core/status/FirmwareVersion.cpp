#include "status/FirmwareVersion.h"

#include "protocol/ValueShapes.h"
#include "protocol/Vocabulary.h"

namespace
{

/// Reads the version on an open port.
bool readVersion(CommandLayer &cmd, const PrinterTraits &printer, QString &version)
{
    // Bytes left over from an earlier reply (the resolution) must not become the version.
    if (!cmd.DrainInput())
        return false;
    int count = 0;
    QString reply;
    if (printer.inVersionProbe())
        reply = cmd.GetValue(Key::printer_version, count);
    else if (printer.inKeyParams())
        reply = cmd.GetValueTwoChunks(Key::version, count);
    else
        reply = cmd.GetValue(Key::version, count);
    version = CommandLayer::WithoutLineEnd(reply);
    if (!version.trimmed().isEmpty() && !LooksLikeVersion(version)) {
        // Cut short or garbled on the line: no version at all rather than a wrong one.
        version.clear();
        cmd.LastTransportResult = ReplyRefused;
        return false;
    }
    return !reply.isEmpty() || count > 0;
}

} // namespace

bool ReadFirmwareVersion(CommandLayer &cmd, const PrinterTraits &printer, bool open, QString &version)
{
    version.clear();
    const bool opens = open && !cmd.PortIsOpen;
    if (opens && !cmd.EnsurePortOpenQuiet(false))
        return false;
    const bool ok = readVersion(cmd, printer, version);
    if (opens)
        cmd.ClosePortChecked();
    return ok;
}
