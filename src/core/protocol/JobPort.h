#pragma once
// The port of one printer job: opened without a box when the job begins and closed
// when it ends, on every path out of it (the PortGuard inside). A port that does not
// open, or a printer whose protocol is not known once it is open, ends the job before
// any exchange, with the job's own text for it and the transport's result.

#include "base/PrinterJob.h"
#include "protocol/PortGuard.h"

#include <functional>

/// How a job learns the printer's protocol generation (0: no answer) once its port is open.
using ProtocolProbe = std::function<int(CommandLayer &cmd)>;

/// The generation the command layer already holds, learned before the job.
inline int HeldProtocol(CommandLayer &cmd)
{
    return cmd.ProtocolGeneration;
}

class JobPort
{
public:
    using TextOf = std::function<QString(const QString &key)>;

    /// Opens the port for a job that needs nothing more of the printer.
    JobPort(CommandLayer &cmd, const TextOf &text);
    /// Opens the port for a job that speaks the printer's protocol: `probe` tells the
    /// generation, which the command layer keeps; 0 fails ("FormDownloadFont_ErrIO").
    JobPort(CommandLayer &cmd, const TextOf &text, const ProtocolProbe &probe);
    JobPort(const JobPort &) = delete;
    JobPort &operator=(const JobPort &) = delete;

    /// Why the job cannot begin ("_Err_OpenPort", "FormDownloadFont_ErrIO"); nothing
    /// when the port is open and the printer's protocol known.
    const JobResult &fault() const { return m_fault; }

private:
    PortGuard m_port;
    JobResult m_fault;
};
