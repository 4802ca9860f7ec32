// Launch to first paint of the window program: starts vexel-utility --startup-benchmark
// a few times against the virtual printer (offscreen unless a display platform is
// asked for), measures from the launch to the moment the program reports its first
// paint, and prints the median with the program's own marks of that run.
//   vexel-startup-bench [RUNS]

#include "SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

constexpr double TargetMs = 500;

struct Launch {
    qint64 wallMs = -1; // launch to the first-paint line, -1 when it never came
    QString marks;      // the program's own report
};

Launch launchOnce(const QString &virtualPrinter, const QString &debugDir)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VEXEL_DEBUG_DIR"), debugDir); // no debug question in the way
    env.insert(QStringLiteral("VEXEL_PROGRAM_DIR"), QStringLiteral(VEXEL_TEST_PROGRAM_DIR));
    env.insert(QStringLiteral("LOCALAPPDATA"), QStringLiteral(VEXEL_TEST_APPDATA_DIR));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    Launch launch;
    QElapsedTimer clock;
    clock.start();
    program.start(BinDir() + QStringLiteral("/vexel-utility"),
                  {QStringLiteral("--startup-benchmark"), QStringLiteral("--virtual-printer"), virtualPrinter,
                   QStringLiteral("-EN")});
    QByteArray out;
    while (program.waitForReadyRead(20000)) {
        out += program.readAllStandardOutput();
        if (launch.wallMs < 0 && out.contains("first paint"))
            launch.wallMs = clock.elapsed();
    }
    program.waitForFinished(20000);
    out += program.readAllStandardOutput();
    launch.marks = QString::fromUtf8(out);
    return launch;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    SimProcess sim;
    if (!sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "the virtual printer did not start\n");
        return 1;
    }
    QTemporaryDir debugDir;
    QList<Launch> launches;
    for (int i = 0; i < runs; ++i) {
        launches.append(launchOnce(sim.netSetting(), debugDir.path()));
        if (launches.last().wallMs < 0) {
            std::fprintf(stderr, "run %d: no first paint reported\n%s", i + 1,
                         qPrintable(launches.last().marks));
            return 1;
        }
    }
    std::sort(launches.begin(), launches.end(),
              [](const Launch &a, const Launch &b) { return a.wallMs < b.wallMs; });
    const Launch &median = launches.at(launches.size() / 2);
    std::printf("marks of the median run (ms since main):\n%s", qPrintable(median.marks));
    std::printf("launch to first paint: median %lld ms, fastest %lld ms, slowest %lld ms over %d runs "
                "(target <= %.0f ms) %s\n",
                static_cast<long long>(median.wallMs), static_cast<long long>(launches.first().wallMs),
                static_cast<long long>(launches.last().wallMs), runs, TargetMs,
                median.wallMs <= TargetMs ? "ok" : "over target");
    return median.wallMs <= TargetMs ? 0 : 1;
}
