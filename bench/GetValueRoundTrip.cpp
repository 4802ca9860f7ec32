// Measures a GetValue round trip against the virtual printer, over TCP and over a
// pseudo-terminal, and prints it as a ratio to the pause the protocol mandates
// before reading (250 ms on a network port, 50 ms on a serial one). Whatever is
// above 1.0 is what the transport adds: the quiet gap and the system's latency.

#include "SimProcess.h"

#include "link/Transport.h"
#include "link/TransportConfig.h"
#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

namespace {

struct Measurement {
    double meanMs = 0;
    int failures = 0;
};

Measurement measure(const QString &setting, int rounds)
{
    CommandLayer cmd;
    cmd.CurrentPortSetting = setting;
    Measurement m;
    if (PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) != 0 || !cmd.EnsurePortOpenQuiet(false)) {
        m.failures = rounds;
        return m;
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        int count = 0;
        if (cmd.GetValue(Key::dpi, count) != QLatin1String("203"))
            ++m.failures;
    }
    m.meanMs = double(clock.nsecsElapsed()) / 1e6 / rounds;
    cmd.ClosePortChecked();
    PrinterDestroy(&cmd.Handle);
    return m;
}

bool report(const char *link, const Measurement &m, int pauseMs, double target)
{
    const double ratio = m.meanMs / pauseMs;
    const bool ok = m.failures == 0 && ratio <= target;
    std::printf("%-4s GetValue round trip %7.2f ms, pause %3d ms, ratio %.3f (target <= %.2f) %s\n", link,
                m.meanMs, pauseMs, ratio, target, ok ? "ok" : m.failures ? "FAILED READS" : "over target");
    return ok;
}

} // namespace

bool BenchParamRead();   // ParamReadBench.cpp
bool BenchReplyTiming(); // ReplyTimingBench.cpp
bool BenchFileDownload(); // FileDownloadBench.cpp
bool BenchFirmware();     // FirmwareBench.cpp

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "download" runs only the file download benchmark (about two minutes on its own).
    if (argc > 1 && std::strcmp(argv[1], "download") == 0)
        return BenchFileDownload() ? 0 : 1;
    // "firmware" runs only the firmware stream benchmark.
    if (argc > 1 && std::strcmp(argv[1], "firmware") == 0)
        return BenchFirmware() ? 0 : 1;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    SimProcess sim;
    if (!sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--pty"),
                    QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "the virtual printer did not start\n");
        return 1;
    }
    TransportConfig config = CurrentTransportConfig();
    config.comDevices[1] = sim.ptyPath();
    SetTransportConfig(config);

    const bool tcp = report("TCP", measure(sim.netSetting(), rounds), 250, 1.10);
    const bool pty = report("PTY", measure(QStringLiteral("COM1,115200,n,8,1,n"), rounds), 50, 1.40);
    const bool params = BenchParamRead();
    const bool timing = BenchReplyTiming();
    const bool downloads = BenchFileDownload();
    return tcp && pty && params && timing && downloads ? 0 : 1;
}
