#include "link/OpenFailureExplainer.h"

#include "base/PrinterJobs.h"
#include "connect/ConnectionDoctor.h"
#include "link/Transport.h"
#include "protocol/CommandLayer.h"

void ExplainOpenFailures(PrinterJobs &jobs)
{
    // On the printer thread, which owns the command layer: reading its setting is safe there.
    jobs.SetFailureExplainer([](PrinterError &error) {
        if (error.transportResult != PortOpenFailed && error.transportResult != BadPortSetting)
            return;
        const QString why = ExplainPortOpenFailure(Cmd().CurrentPortSetting);
        if (!why.isEmpty())
            error.message += QLatin1Char(' ') + why;
    });
}
