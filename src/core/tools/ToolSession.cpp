/*
 * Each ToolSession opens the port through PortGuard, which lives as long as the session, and
 * records a fault instead of throwing; callers check fault() before any exchange. The constructor
 * that takes a printer also settles the frame family. When it has to probe, it stores the result
 * in cmd.ProtocolGeneration, which a session built without a printer starts from. The failure
 * builders attach the transport's last result to each message.
 */
#include "tools/ToolSession.h"

#include "lang/LangFile.h"
#include "model/ModelGroups.h"

ToolSession::ToolSession(CommandLayer &cmd)
    : m_cmd(cmd), m_port(cmd, false), m_generation(cmd.ProtocolGeneration)
{
    if (!m_port.isOpen())
        m_fault = PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
}

ToolSession::ToolSession(CommandLayer &cmd, const ToolPrinter &printer) : ToolSession(cmd)
{
    if (m_fault)
        return;
    // A known generation on the printer overrides whatever cmd held.
    m_generation = printer.generation;
    if (m_generation == 0) {
        cmd.ProtocolGeneration = ProbeModelProtocol(cmd, printer.model);
        m_generation = cmd.ProtocolGeneration;
    }
    // A probe that gets no answer leaves the generation at 0, and the session refuses to go on.
    if (m_generation == 0)
        m_fault = PrinterError{cmd.Texts.ProbeNoAnswer};
}

PrinterError ReadFailure(const CommandLayer &cmd)
{
    return PrinterError{cmd.Texts.ErrReadData, cmd.LastTransportResult};
}

PrinterError WriteFailure(const CommandLayer &cmd)
{
    return PrinterError{cmd.Texts.ErrWriteData, cmd.LastTransportResult};
}

PrinterError NotKept(const QByteArray &key)
{
    return PrinterError{ToolMessage(QStringLiteral("Tools_Err_NotKept"), {QString::fromLatin1(key)})};
}

QString ToolMessage(const QString &key, const QStringList &args)
{
    QString text = LangText(key);
    if (text.isEmpty())
        return args.isEmpty()
                   ? key
                   : key + QStringLiteral(" (") + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (const QString &arg : args)
        text = text.arg(arg);
    return text;
}
