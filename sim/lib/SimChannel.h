// One way into the printer: a TCP client or the pseudo-terminal.
#pragma once

#include "VirtualPrinter.h"

#include <QString>

class QObject;

namespace vexel::sim {

class SimChannel
{
public:
    virtual ~SimChannel() = default;

    virtual void send(const QByteArray &bytes) = 0;
    // Breaks the link as a printer that lost its connection would.
    virtual void drop() = 0;
    // The printer restarted: a network link breaks and the client connects again.
    virtual void restart() { drop(); }
    // Delayed replies die with this object.
    virtual QObject *context() = 0;
    virtual QString name() const = 0;

    PrinterLink link;
};

} // namespace vexel::sim
