// vexel-printer-sim: a virtual label printer for the utility, its tests and
// technicians in training. All the work is in the vexelsim library.
#include "SimOptions.h"
#include "SimServer.h"

#include <QCoreApplication>

#include <cstdio>

using namespace vexel::sim;

namespace {

void printLine(std::FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SimConfig config;
    QString message;
    switch (parseSimOptions(app.arguments(), config, message)) {
    case SimOptionsResult::Help:
        printLine(stdout, message);
        return 0;
    case SimOptionsResult::Error:
        printLine(stderr, QStringLiteral("vexel-printer-sim: %1").arg(message));
        return 2;
    case SimOptionsResult::Run:
        break;
    }
    SimServer server(config);
    // Scripts read these lines to learn where the printer is.
    server.setEndpointListener([](const QString &line) { printLine(stdout, line); });
    if (!server.start(&message)) {
        printLine(stderr, QStringLiteral("vexel-printer-sim: %1").arg(message));
        return 1;
    }
    return app.exec();
}
