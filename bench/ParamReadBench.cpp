// Measures a full parameter read (read-params) of a text printer and of a key-number
// printer against the virtual printer over TCP, as a ratio to the sum of the pauses
// the protocol mandates for that read. Whatever is above 1.0 is what the program and
// the transport add.

#include "SimProcess.h"

#include "link/Transport.h"
#include "params/ParamSession.h"
#include "protocol/CommandLayer.h"

#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {

bool benchModel(const char *model, double target)
{
    SimProcess sim;
    if (!sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--model"),
                    QString::fromLatin1(model), QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "the virtual printer did not start as %s\n", model);
        return false;
    }
    CommandLayer cmd;
    cmd.CurrentPortSetting = sim.netSetting();
    qint64 pausesMs = 0;
    cmd.Sleep = [&pausesMs](int ms) {
        pausesMs += ms;
        QThread::msleep(static_cast<unsigned long>(ms));
    };
    if (PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId)) != 0)
        return false;
    ParamPage page;
    const PageEnv env = LivePageEnv(QString::fromLatin1(model), 0, false, false);
    QElapsedTimer clock;
    clock.start();
    const ParamReadOutcome outcome = ReadAllParameters(cmd, page, env);
    const double elapsedMs = double(clock.nsecsElapsed()) / 1e6;
    PrinterDestroy(&cmd.Handle);
    const bool read = outcome.start == ReadStart::Read && outcome.result.ok;
    const double ratio = pausesMs > 0 ? elapsedMs / double(pausesMs) : 0;
    const bool ok = read && ratio <= target;
    std::printf("%-9s full read %8.1f ms, %3lld items, pauses %6lld ms, ratio %.3f (target <= %.2f) %s\n", model,
                elapsedMs, static_cast<long long>(outcome.result.items.size()), static_cast<long long>(pausesMs), ratio,
                target, ok ? "ok" : read ? "over target" : "READ FAILED");
    return ok;
}

} // namespace

bool BenchParamRead()
{
    const bool text = benchModel("VX-D220T", 1.15);
    const bool keys = benchModel("VX-D200V", 1.15);
    return text && keys;
}
