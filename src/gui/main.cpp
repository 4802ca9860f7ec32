// vexel-utility: the printer setup utility's window program.
//   vexel-utility [--virtual-printer SETTING] [--screenshot PATH] [--startup-benchmark] [-Factory | -CN |
//   -EN | -TW | -JP | -RU | -PT | -ES]

#include "app/GuiDialogs.h"
#include "app/Screenshot.h"
#include "app/StartupBenchmark.h"
#include "app/TfrmConfigChooser.h"
#include "app/TfrmWaiting.h"
#include "link/PortConnection.h"
#include "ui/TfrmSetTool.h"
#include "ui/TfrmSetTool2.h"

#include "app/AppContext.h"
#include "app/StartupTimeline.h"
#include "app/TGlobalVar.h"
#include "base/DebugLogSink.h"
#include "base/InstalledTree.h"
#include "base/PrinterJobs.h"
#include "link/FlightRecorder.h"
#include "model/OemClass.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv)
{
    StartupTimeline::Begin();
    QApplication app(argc, argv);
    StartupTimeline::Mark(QStringLiteral("application"));
    QApplication::setApplicationName(QStringLiteral("vexel-utility"));
    // Every window of the program, the compact one and the dialogs included, wears the icon.
    const QString icon = ProgramIconFile(QApplication::applicationDirPath());
    if (!icon.isEmpty())
        QApplication::setWindowIcon(QIcon(icon));

    GuiDialogs dialogs;
    std::unique_ptr<TfrmWaiting> waiting;
    AppStartSettings settings;
    settings.arguments = QApplication::arguments();
    settings.dialogs = &dialogs;
    settings.chooseConfig = &TfrmConfigChooser::Choose;
    settings.afterProfile = [&waiting] { waiting = std::make_unique<TfrmWaiting>(); };

    AppContext context(settings);
    if (!context.Args().ok) {
        fprintf(stderr, "usage: vexel-utility [--virtual-printer SETTING] [--screenshot PATH] "
                        "[--startup-benchmark] [-Factory | -CN | -EN | -TW | -JP | -RU | -PT | -ES]\n");
        return 2;
    }
    context.Start();
    StartFlightRecorder({DefaultFlightRecorderFolder()});

    int result = 0;
    if (GlobalVar()->Oem() && GlobalVar()->Oem()->MainWindowKind == 1) {
        // The brand asks for the compact auto-template window as the program's window.
        const DebugLogSink logSink(&GlobalVar()->Log());
        result = TfrmSetTool2::RunAsMainWindow(context.Args(), &dialogs);
    } else {
        const DebugLogSink logSink(&GlobalVar()->Log());
        TfrmSetTool window(context.Args(), &dialogs);
        StartupTimeline::Mark(QStringLiteral("main window built"));
        if (context.Args().startupBenchmark)
            ReportFirstPaintAndQuit(&window);
        window.show();
        if (!context.Args().screenshot.isEmpty()) {
            // Documentation and test run: picture the window once it is drawn (and, with a
            // virtual printer attached, once the first connection has ended), then quit.
            auto shoot = [&window, &context] {
                QString why;
                const bool ok = SaveCheckedScreenshot(&window, context.Args().screenshot, &why);
                if (!ok)
                    fprintf(stderr, "screenshot: %s\n", qPrintable(why));
                QApplication::exit(ok ? 0 : 1);
            };
            auto *connection = window.findChild<PortConnection *>();
            if (connection && !context.Args().virtualPrinter.isEmpty()) {
                // The model change and the start-up timer each connect; picture the window
                // once the last connection has ended and the printer thread is idle.
                auto *settle = new QTimer(&window);
                settle->setSingleShot(true);
                settle->setInterval(1500);
                QObject::connect(settle, &QTimer::timeout, &window, [&window, settle, shoot] {
                    if (window.Jobs().Busy())
                        settle->start();
                    else
                        shoot();
                });
                QObject::connect(connection, &PortConnection::connectFinished, settle,
                                 qOverload<>(&QTimer::start));
                QTimer::singleShot(30000, &window, shoot); // a printer that never answers
            } else {
                QTimer::singleShot(500, &window, shoot);
            }
        }
        result = QApplication::exec();
    }
    if (PrinterJobs::AbandonedThreads() > 0) {
        // A printer exchange did not stop in time and still uses the program's objects:
        // end here instead of freeing them under it (the settings files are written as
        // they change).
        fprintf(stderr, "the printer thread did not stop; exiting without clean-up\n");
        FlushFlightRecorder();
        fflush(nullptr);
        std::_Exit(result);
    }
    waiting.reset();
    const QStringList errors = context.Stop();
    for (const QString &e : errors)
        fprintf(stderr, "%s\n", qPrintable(e));
    return result;
}
