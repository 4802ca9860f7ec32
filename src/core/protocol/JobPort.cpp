/*
 * Both constructors open the job's port through PortGuard without an error box and record a fault
 * on failure. The probing one then stores the probed generation on the command layer, where 0 is a
 * fault.
 */
#include "protocol/JobPort.h"

JobPort::JobPort(CommandLayer &cmd, const TextOf &text) : m_port(cmd, false)
{
    if (!m_port.isOpen())
        m_fault = PrinterError{text(QStringLiteral("_Err_OpenPort")), cmd.LastTransportResult};
}

JobPort::JobPort(CommandLayer &cmd, const TextOf &text, const ProtocolProbe &probe) : JobPort(cmd, text)
{
    if (m_fault)
        return;
    cmd.ProtocolGeneration = probe(cmd);
    if (cmd.ProtocolGeneration == 0)
        m_fault = PrinterError{text(QStringLiteral("FormDownloadFont_ErrIO")), cmd.LastTransportResult};
}
