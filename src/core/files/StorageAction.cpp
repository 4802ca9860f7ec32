/*
 * Builds a JobPort whose probe checks the printer's model protocol; a fault from opening or
 * probing is returned before the body runs.
 */
#include "files/StorageAction.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"

JobResult RunOnStoragePort(CommandLayer &cmd, const StoragePrinter &printer, const StorageBody &body)
{
    const JobPort port(cmd, printer.text,
                       [&printer](CommandLayer &c) { return ProbeModelProtocol(c, printer.model); });
    if (port.fault())
        return port.fault();
    return body(cmd, printer);
}
