// Measures a 4 MiB firmware stream update into the virtual printer over a
// pseudo-terminal: the packet stream of a key-number printer and the raw stream of a
// text printer.
//
// Neither can be faster than what the way itself waits for: its fixed pauses (the
// start's one-second wait for "OK", the reply pauses of the probe and the packet-size
// query) and, on the packet stream, one acknowledgement per packet, each costing at
// least one round trip of the link (measured beforehand with a short value read).
// The figure printed is that limit divided by the measured time.

#include "SimProcess.h"

#include "firmware/FirmwareImageHeader.h"
#include "firmware/StreamUpdate.h"
#include "link/Transport.h"
#include "link/TransportConfig.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int ImageSize = 4 * 1024 * 1024;
constexpr int ComPort = 9;
constexpr int AckRetryMs = 150; // a wait between tries of an acknowledgement read: no fixed pause

class Uncancelled : public JobContext
{
public:
    bool cancelled() const override { return false; }
    void progress(int, int, const QString &) override {}
};

/// The shortest of a few reads of a known length in quick timing (as an acknowledgement
/// is read): what one acknowledgement costs at least.
double roundTripMs(CommandLayer &cmd)
{
    PortGuard port(cmd, false);
    double best = 1e9;
    for (int i = 0; i < 10 && port.isOpen(); ++i) {
        QElapsedTimer clock;
        clock.start();
        QByteArray reply;
        cmd.GetValueRaw(DevKey::pack_length, reply, 4);
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
    }
    return best;
}

bool benchOne(int generation, const char *model, const QString &path)
{
    SimProcess sim;
    if (!sim.start({QStringLiteral("--pty"), QStringLiteral("--generation"), QString::number(generation),
                    QStringLiteral("--model"), QString::fromLatin1(model), QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "the virtual printer did not start\n");
        return false;
    }
    TransportConfig config = CurrentTransportConfig();
    config.comDevices[ComPort] = sim.ptyPath();
    SetTransportConfig(config);

    CommandLayer cmd;
    cmd.CurrentPortSetting = QStringLiteral("COM%1,115200,n,8,1,n").arg(ComPort);
    qint64 pausesMs = 0;
    int retries = 0;
    cmd.Sleep = [&](int ms) {
        if (ms == AckRetryMs)
            ++retries;
        else
            pausesMs += ms;
        QThread::msleep(static_cast<unsigned long>(ms));
    };
    if (PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) != 0)
        return false;
    cmd.SetTiming(ReplyTiming::Quick);
    const double ackMs = generation == 1 ? roundTripMs(cmd) : 0.0;
    cmd.SetTiming(ReplyTiming::Compatible);
    pausesMs = 0;

    FirmwarePrinter printer;
    printer.model = QString::fromLatin1(model);
    printer.text = [](const QString &key) { return key + QStringLiteral(" %1"); }; // no language files here
    Uncancelled context;
    DownloadJob job;
    FirmwareReport report;
    QElapsedTimer clock;
    clock.start();
    const JobResult failed = RunStreamUpdate(cmd, printer, {path}, context, job, report);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    PrinterDestroy(&cmd.Handle);
    if (failed)
        std::fprintf(stderr, "update failed: %s\n", qPrintable(failed->message));

    const double limit = double(pausesMs) + (generation == 1 ? job.PacketsSent * ackMs : 0.0);
    const double ofLimit = ms > 0 ? limit / ms : 0;
    constexpr double Target = 0.50;
    const bool ok = !failed && ofLimit >= Target;
    std::printf("4 MiB firmware stream, generation %d PTY: %d packets of %d; %8.1f ms, pauses %6lld ms, "
                "acknowledgements %.2f ms each, limit/measured %.3f (target >= %.2f), %d read retries %s\n",
                generation, job.PacketsSent, job.PacketSize, ms, static_cast<long long>(pausesMs), ackMs,
                ofLimit, Target, retries,
                failed ? "FAILED"
                : ok   ? "ok"
                       : "under target");
    std::fflush(stdout);
    return ok;
}

} // namespace

bool BenchFirmware()
{
    QTemporaryDir dir;
    bool ok = true;
    const struct {
        int generation;
        const char *model;
        const char *version;
    } printers[] = {{1, "VX-R58", "V20.09"}, {2, "VX-I400T", "5.20"}};
    for (const auto &p : printers) {
        const QString path = dir.filePath(QStringLiteral("fw%1.img").arg(p.generation));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray body(ImageSize - ImageHeaderSize, '\0');
        for (int i = 0; i < body.size(); ++i)
            body[i] = char((i * 131) ^ (i >> 9));
        file.write(MakeFirmwareImage(QString::fromLatin1(p.model), QString::fromLatin1(p.version), body));
        file.close();
        ok = benchOne(p.generation, p.model, path) && ok;
    }
    return ok;
}
