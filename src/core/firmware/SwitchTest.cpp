#include "firmware/SwitchTest.h"

#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

JobResult RunSwitchTest(CommandLayer &cmd, const FirmwarePrinter &printer, QString &message)
{
    PortGuard port(cmd, false);
    if (!port.isOpen())
        return PrinterError{printer.text(QStringLiteral("_Err_OpenPort")), cmd.LastTransportResult};
    if (cmd.Write(CommandLayer::DoActionFrame(Act::switch_test)) != 0)
        return PrinterError{printer.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult};
    message = printer.text(QStringLiteral("msgSRP"));
    return std::nullopt;
}
