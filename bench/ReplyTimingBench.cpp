// Measures the full parameter read of a key-number printer and a text printer in both
// reply timings, over TCP and over a pseudo-terminal, against the virtual printer, and
// prints the ratio quick / compatible for each. Quick must read every value the same.
//
// Both timings keep the pauses that are no wait for a reply; on a network port that is
// one second before each close, and a full read closes twice (after the model's probe
// and at its end). Those two seconds weigh the same in both timings, so the ratio is
// printed twice: of the whole read, and of its exchanges (the whole read less the
// pauses both timings keep). Over TCP the exchanges of quick must take at most a tenth
// of the compatible time.

#include "SimProcess.h"

#include "link/Transport.h"
#include "link/TransportConfig.h"
#include "params/ParamSession.h"
#include "protocol/CommandLayer.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace
{

struct Timed {
    double ms = 0;
    qint64 sleptMs = 0; // pauses slept (in quick timing: only those both timings keep)
    QStringList values; // "control=value" per shown row, in reading order
    bool ok = false;
};

Timed fullRead(const QString &setting, const QString &model, ReplyTiming timing)
{
    Timed timed;
    CommandLayer cmd;
    cmd.CurrentPortSetting = setting;
    cmd.SetTiming(timing);
    cmd.Sleep = [&timed](int ms) {
        timed.sleptMs += ms;
        QThread::msleep(static_cast<unsigned long>(ms));
    };
    if (PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) != 0)
        return timed;
    ParamPage page;
    const PageEnv env = LivePageEnv(model, 0, false, false);
    QElapsedTimer clock;
    clock.start();
    const ParamReadOutcome outcome = ReadAllParameters(cmd, page, env);
    timed.ms = double(clock.nsecsElapsed()) / 1e6;
    PrinterDestroy(&cmd.Handle);
    timed.ok = outcome.start == ReadStart::Read && outcome.result.ok;
    for (const ReadItem &item : ShownReadItems(page, outcome.result))
        timed.values << item.control + QLatin1Char('=') + page.row(item.control)->shownValue();
    return timed;
}

bool benchOne(const char *model, bool pty, double target)
{
    SimProcess sim;
    const QStringList link = pty ? QStringList{QStringLiteral("--pty")}
                                 : QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")};
    if (!sim.start(link + QStringList{QStringLiteral("--model"), QString::fromLatin1(model),
                                      QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "the virtual printer did not start as %s\n", model);
        return false;
    }
    QString setting = sim.netSetting();
    if (pty) {
        TransportConfig config = CurrentTransportConfig();
        config.comDevices[7] = sim.ptyPath();
        SetTransportConfig(config);
        setting = QStringLiteral("COM7,115200,n,8,1,n");
    }
    const Timed compatible = fullRead(setting, QString::fromLatin1(model), ReplyTiming::Compatible);
    const Timed quick = fullRead(setting, QString::fromLatin1(model), ReplyTiming::Quick);
    const bool same = compatible.ok && quick.ok && compatible.values == quick.values;
    const double ratio = compatible.ms > 0 ? quick.ms / compatible.ms : 0;
    const double kept = double(quick.sleptMs);
    const double exchanges = compatible.ms > kept ? (quick.ms - kept) / (compatible.ms - kept) : 0;
    const bool ok = same && (target <= 0 || exchanges <= target);
    const QString verdict = !same ? QStringLiteral("VALUES DIFFER")
                            : ok  ? QStringLiteral("ok")
                                  : QStringLiteral("over target");
    const QString targetText =
        target > 0 ? QStringLiteral(" (target <= %1)").arg(target, 0, 'f', 2) : QString();
    std::printf(
        "%-9s %-3s full read: compatible %8.1f ms, quick %7.1f ms, %3lld values, quick/compatible %.3f; "
        "kept pauses %5.0f ms, exchanges quick/compatible %.3f%s %s\n",
        model, pty ? "PTY" : "TCP", compatible.ms, quick.ms, static_cast<long long>(quick.values.size()),
        ratio, kept, exchanges, qPrintable(targetText), qPrintable(verdict));
    return ok;
}

} // namespace

bool BenchReplyTiming()
{
    bool ok = true;
    for (const char *model : {"VX-D200V", "VX-D220T"}) { // generation 1, generation 2
        ok = benchOne(model, false, 0.10) && ok;
        ok = benchOne(model, true, 0) && ok;
    }
    return ok;
}
