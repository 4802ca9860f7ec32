// vexel-utility: the printer setup utility's window program.
//   vexel-utility [--virtual-printer SETTING] [-Factory | -CN | -EN | -TW | -JP | -RU | -PT | -ES]

#include "app/GuiDialogs.h"
#include "app/TfrmWaiting.h"
#include "ui/TfrmSetTool.h"

#include "app/AppContext.h"

#include <QApplication>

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
    settings.afterProfile = [&waiting] { waiting = std::make_unique<TfrmWaiting>(); };

    AppContext context(settings);
    if (!context.Args().ok) {
        fprintf(stderr, "usage: vexel-utility [--virtual-printer SETTING] [-Factory | -CN | -EN | -TW | -JP | -RU | -PT | -ES]\n");
        return 2;
    }
    context.Start();

    int result = 0;
    {
        TfrmSetTool window(context.Args(), &dialogs);
        window.show();
        result = QApplication::exec();
    }
    waiting.reset();
    const QStringList errors = context.Stop();
    for (const QString &e : errors)
        fprintf(stderr, "%s\n", qPrintable(e));
    return result;
}
