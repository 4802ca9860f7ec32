// vexel-printer-sim: a virtual label printer for the utility, its tests and
// technicians in training. All the work is in the vexelsim library.
#include "SimControl.h"
#include "SimOptions.h"
#include "SimServer.h"
#include "UpdateService.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace vexel::sim;

namespace {

void printLine(std::FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

/// Reads control lines from standard input while the printer runs.
void listenForControlLines(SimServer &server, QObject *parent)
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, parent);
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [notifier, pending, &server] {
        char chunk[512];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) { // standard input closed: the printer goes on without control lines
            notifier->setEnabled(false);
            return;
        }
        pending->append(chunk, int(n));
        qsizetype end = 0;
        while ((end = pending->indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending->left(end)).trimmed();
            pending->remove(0, end + 1);
            if (!line.isEmpty())
                printLine(stdout, applyControlLine(server, line));
        }
    });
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
    std::unique_ptr<UpdateService> updates;
    if (!config.updateService.isEmpty()) {
        updates = std::make_unique<UpdateService>(config.updateFolder);
        if (!updates->listen(config.updateService, &message)) {
            printLine(stderr, QStringLiteral("vexel-printer-sim: %1").arg(message));
            return 1;
        }
        printLine(stdout, QStringLiteral("update service %1").arg(updates->listAddress()));
    }
    listenForControlLines(server, &app);
    return app.exec();
}
