/*
 * Removes our long options from the argument list and keeps the first remaining argument for the
 * older switches.
 */
#include "app/StartupArgs.h"

StartupArgs ParseStartupArgs(const QStringList &arguments)
{
    StartupArgs result;
    QStringList rest;
    // Starts at 1 to skip the program path.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--virtual-printer") || a == QLatin1String("--screenshot")) {
            // An option given without a value sets ok to false and ends parsing. Arguments
            // collected before it are still kept.
            if (i + 1 >= arguments.size()) {
                result.ok = false;
                break;
            }
            (a == QLatin1String("--screenshot") ? result.screenshot : result.virtualPrinter) =
                arguments.at(++i);
        } else if (a == QLatin1String("--startup-benchmark")) {
            result.startupBenchmark = true;
        } else {
            rest.append(a);
        }
    }
    result.firstArg = rest.value(0);
    // Only an exact "-Factory" counts. For example, "prog --startup-benchmark -Factory" still
    // gives factory mode.
    result.factoryMode = result.firstArg == QLatin1String("-Factory");
    return result;
}
