// vexel-utility: the printer setup utility's window program.
//   vexel-utility [--virtual-printer SETTING] [--screenshot PATH] [-Factory | -CN | -EN | -TW | -JP | -RU |
//   -PT | -ES]

#include "app/GuiDialogs.h"
#include "app/Screenshot.h"
#include "app/TfrmConfigChooser.h"
#include "app/TfrmWaiting.h"
#include "ui/TfrmSetTool.h"

#include "app/AppContext.h"
#include "app/DebugLogSink.h"
#include "app/TGlobalVar.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexel-utility"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vexel Utility"));

    GuiDialogs dialogs;
    std::unique_ptr<TfrmWaiting> waiting;
    AppStartSettings settings;
    settings.arguments = QApplication::arguments();
    settings.dialogs = &dialogs;
    settings.chooseConfig = &TfrmConfigChooser::Choose;
    settings.afterProfile = [&waiting] { waiting = std::make_unique<TfrmWaiting>(); };

    AppContext context(settings);
    if (!context.Args().ok) {
        fprintf(stderr, "usage: vexel-utility [--virtual-printer SETTING] [--screenshot PATH] [-Factory | "
                        "-CN | -EN | -TW | -JP | -RU | -PT | -ES]\n");
        return 2;
    }
    context.Start();

    int result = 0;
    {
        const DebugLogSink logSink(&GlobalVar()->Log());
        TfrmSetTool window(context.Args(), &dialogs);
        window.show();
        if (!context.Args().screenshot.isEmpty()) {
            // Documentation and test run: picture the window once it is drawn, then quit.
            QTimer::singleShot(500, &window, [&window, &context] {
                QString why;
                const bool ok = SaveCheckedScreenshot(&window, context.Args().screenshot, &why);
                if (!ok)
                    fprintf(stderr, "screenshot: %s\n", qPrintable(why));
                QApplication::exit(ok ? 0 : 1);
            });
        }
        result = QApplication::exec();
    }
    waiting.reset();
    const QStringList errors = context.Stop();
    for (const QString &e : errors)
        fprintf(stderr, "%s\n", qPrintable(e));
    return result;
}
