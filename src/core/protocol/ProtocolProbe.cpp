// The protocol probe: which frame family the connected printer speaks.
#include "protocol/CommandLayer.h"

#include "protocol/Vocabulary.h"

int CommandLayer::ProbeProtocol(const ProbePlan &plan)
{
    if (!plan.askVersion)
        return 2;
    int count = 0;
    const QString reply = GetValue(Key::printer_version, count);
    if (plan.reduced)
        return (count > 0 || !reply.isEmpty()) ? 1 : 0;
    if (reply.isEmpty())
        return 0;
    // Key-number printers report V20 (and may mention V10 as well); text printers V10.
    if (reply.contains(QLatin1String("V20")))
        return 1;
    if (reply.contains(QLatin1String("V10")))
        return 2;
    return 0;
}
