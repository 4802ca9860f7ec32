// Measures a 1 MiB download into the virtual printer over a pseudo-terminal, on a
// key-number printer and a text printer.
//
// Compatible timing cannot be faster than its own pauses: before each acknowledgement
// the fixed read pause (50 ms on generation 1, the short download pause of 20 ms on
// generation 2; the acknowledgement's read ends as soon as its known length is in), and
// besides these the pauses of the announcement, the space query and the one second
// before the list is refreshed. The figure printed is that limit divided by the
// measured time (target at least 0.90: the engine and the link add little). Waits
// between read retries are no fixed pause: they are left out of the limit and counted.
// The same download in quick timing is printed as a ratio to compatible.

#include "SimProcess.h"

#include "files/FileDownload.h"
#include "link/Transport.h"
#include "link/TransportConfig.h"
#include "protocol/CommandLayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace
{

constexpr int DownloadSize = 1024 * 1024;
constexpr int ComPort = 8;
// The intervals between tries of an acknowledgement's and an announcement's read.
constexpr int AckRetryMs = 150;
constexpr int AnnouncementRetryMs = 100;

class Uncancelled : public JobContext
{
public:
    bool cancelled() const override { return false; }
    void progress(int, int, const QString &) override {}
};

struct Timed {
    double ms = 0;
    qint64 pausesMs = 0; // fixed pauses slept
    int retries = 0;     // waits between read tries
    int packets = 0;
    bool ok = false;
};

Timed download(int generation, const QString &path, ReplyTiming timing)
{
    Timed timed;
    CommandLayer cmd;
    cmd.CurrentPortSetting = QStringLiteral("COM%1,115200,n,8,1,n").arg(ComPort);
    cmd.SetTiming(timing);
    cmd.ProtocolGeneration = generation;
    cmd.Sleep = [&timed](int ms) {
        if (ms == AckRetryMs || ms == AnnouncementRetryMs)
            ++timed.retries;
        else
            timed.pausesMs += ms;
        QThread::msleep(static_cast<unsigned long>(ms));
    };
    if (PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) != 0)
        return timed;
    StoragePrinter printer;
    printer.printerLanguage = QStringLiteral("ZPL");
    Uncancelled context;
    DownloadReport report;
    qint64 freeSpace = 0;
    const QString name =
        timing == ReplyTiming::Quick ? QStringLiteral("quick.prn") : QStringLiteral("compat.prn");
    QElapsedTimer clock;
    clock.start();
    const JobResult failed =
        RunFileDownload(cmd, printer, {QStringLiteral("labels"), name, path}, context, report, freeSpace);
    timed.ms = double(clock.nsecsElapsed()) / 1e6;
    if (failed)
        std::fprintf(stderr, "download failed: %s\n", qPrintable(failed->message));
    timed.packets = report.job.PacketsSent;
    timed.ok = !failed && report.job.PacketsSent == report.job.PacketCount;
    PrinterDestroy(&cmd.Handle);
    return timed;
}

bool benchOne(int generation, const QString &path, double target)
{
    SimProcess sim;
    if (!sim.start({QStringLiteral("--pty"), QStringLiteral("--generation"), QString::number(generation),
                    QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "the virtual printer did not start\n");
        return false;
    }
    TransportConfig config = CurrentTransportConfig();
    config.comDevices[ComPort] = sim.ptyPath();
    SetTransportConfig(config);

    const Timed compatible = download(generation, path, ReplyTiming::Compatible);
    const Timed quick = download(generation, path, ReplyTiming::Quick);
    const double limit = double(compatible.pausesMs);
    const double ofLimit = compatible.ms > 0 ? limit / compatible.ms : 0;
    const double quickRatio = compatible.ms > 0 ? quick.ms / compatible.ms : 0;
    const bool ok = compatible.ok && quick.ok && ofLimit >= target;
    const QString verdict = !(compatible.ok && quick.ok) ? QStringLiteral("FAILED")
                            : ok                         ? QStringLiteral("ok")
                                                         : QStringLiteral("under target");
    std::printf("1 MiB download, generation %d PTY: %d packets; compatible %8.1f ms, limit %8.1f ms, "
                "limit/compatible %.3f (target >= %.2f), %d read retries; quick %7.1f ms, quick/compatible "
                "%.3f %s\n",
                generation, compatible.packets, compatible.ms, limit, ofLimit, target, compatible.retries,
                quick.ms, quickRatio, qPrintable(verdict));
    std::fflush(stdout);
    return ok;
}

} // namespace

bool BenchFileDownload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("download.prn"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray data(DownloadSize, '\0');
    for (int i = 0; i < DownloadSize; ++i)
        data[i] = char((i * 131) ^ (i >> 9));
    file.write(data);
    file.close();
    bool ok = true;
    for (const int generation : {1, 2})
        ok = benchOne(generation, path, 0.90) && ok;
    return ok;
}
