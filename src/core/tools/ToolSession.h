#pragma once
// One exchange of the accessory tools with the printer: the port opened for it, the
// frame family settled when the tool needs it, and the port closed when the exchange
// ends, on every path. The failures the tools report are built here too, so that each
// says the same thing the same way.

#include "base/PrinterJob.h"
#include "protocol/PortGuard.h"

#include <QString>
#include <QStringList>

/// What a tool knows of the printer it talks to.
struct ToolPrinter {
    QString model;      ///< base model name: feature checks and the protocol probe
    int generation = 0; ///< the frame family; 0 probes it once the port is open
};

class ToolSession
{
public:
    /// Opens the port; no frame family is needed.
    explicit ToolSession(CommandLayer &cmd);
    /// Opens the port and settles the frame family (probed when not known yet).
    ToolSession(CommandLayer &cmd, const ToolPrinter &printer);
    ToolSession(const ToolSession &) = delete;
    ToolSession &operator=(const ToolSession &) = delete;

    /// Why the session cannot talk to the printer; empty when it can.
    const JobResult &fault() const { return m_fault; }
    int generation() const { return m_generation; }
    CommandLayer &cmd() { return m_cmd; }

private:
    CommandLayer &m_cmd;
    PortGuard m_port;
    int m_generation = 0;
    JobResult m_fault;
};

/// The read error with the transport's last result.
PrinterError ReadFailure(const CommandLayer &cmd);
/// The send error with the transport's last result.
PrinterError WriteFailure(const CommandLayer &cmd);
/// A write the printer took on the line but did not keep (its read-back differs).
PrinterError NotKept(const QByteArray &key);
/// A language text with %1, %2 ... filled in; the key and the arguments when the
/// language file lacks it, so that a message never loses what it is about.
QString ToolMessage(const QString &key, const QStringList &args = {});
