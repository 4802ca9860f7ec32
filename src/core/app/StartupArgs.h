#pragma once
// The program's command line. Our own long options ("--virtual-printer SETTING") are
// taken out first; what remains keeps the switches of the program's Windows builds,
// which look only at the first argument: "-Factory" and the language switches.

#include <QString>
#include <QStringList>

struct StartupArgs {
    /// The first remaining argument ("-Factory", "-EN", ...), empty when none.
    QString firstArg;
    bool factoryMode = false;
    /// "--virtual-printer SETTING": the port setting to start with, empty when not given.
    QString virtualPrinter;
    /// "--screenshot PATH": save a picture of the main window once it shows, then quit.
    QString screenshot;
    /// "--startup-benchmark": print where the start-up time went at the first paint, then quit.
    bool startupBenchmark = false;
    /// False when an option of ours lacked its value.
    bool ok = true;
};

/// `arguments` as QCoreApplication::arguments(): the program path first.
StartupArgs ParseStartupArgs(const QStringList &arguments);
