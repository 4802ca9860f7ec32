/*
 * Opens the port, sends one "switch_test" action frame and sets `message` only after the write
 * returns zero; either failure ends the job with its error.
 */
#include "firmware/SwitchTest.h"

#include "protocol/CommandLayer.h"
#include "protocol/JobPort.h"
#include "protocol/Vocabulary.h"

JobResult RunSwitchTest(CommandLayer &cmd, const FirmwarePrinter &printer, QString &message)
{
    const JobPort port(cmd, printer.text);
    if (port.fault())
        return port.fault();
    if (cmd.Write(CommandLayer::DoActionFrame(Act::switch_test)) != 0)
        return PrinterError{printer.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult};
    message = printer.text(QStringLiteral("msgSRP"));
    return std::nullopt;
}
