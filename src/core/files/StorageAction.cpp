#include "files/StorageAction.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"

JobResult RunOnStoragePort(CommandLayer &cmd, const StoragePrinter &printer, const StorageBody &body)
{
    PortGuard port(cmd, false);
    if (!port.isOpen())
        return PrinterError{printer.text(QStringLiteral("_Err_OpenPort")), cmd.LastTransportResult};
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, printer.model);
    if (cmd.ProtocolGeneration == 0)
        return PrinterError{printer.text(QStringLiteral("FormDownloadFont_ErrIO")), cmd.LastTransportResult};
    return body(cmd, printer);
}
