// A value that would close its frame and open a command of its own never reaches the
// printer: the command line refuses it as bad input and sends nothing for it, while
// a legal value still goes out as exactly one frame.
#include "SimProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

QString S(const char *text)
{
    return QString::fromLatin1(text);
}

// A Bluetooth PIN that ends the setval frame and sends `do "factory_default"` after it.
const QString Crafted = S("x\"\r\n\x1b\x1c& V1 do \"factory_default");

} // namespace

TEST(CliInjection, ACraftedValueSendsNoFrameAndLeavesThePrinterAsItWas)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(S("frames.hex"));
    SimProcess sim;
    ASSERT_TRUE(sim.start(
        {S("--listen"), S("127.0.0.1:0"), S("--model"), S("VX-D220T"), S("--record"), record, S("--quiet")}));
    const auto cli = [&](const QStringList &args) {
        return RunCli(QStringList{S("--port"), sim.netSetting(), S("--model"), S("VX-D220T")} + args);
    };
    const auto frames = [&] {
        QFile file(record);
        QList<QByteArray> lines =
            file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
        lines.removeAll(QByteArray());
        return lines;
    };

    ASSERT_EQ(cli({S("setval"), S("density"), S("12")}).exitCode, 0);
    // The printer writes its record on its own thread, a moment after the frame came in.
    QDeadlineTimer recorded(10000);
    while (frames().isEmpty() && !recorded.hasExpired())
        QThread::msleep(20);
    ASSERT_EQ(frames().size(), 1) << "one frame per legal write";

    const QStringList refused[] = {
        {S("setval"), S("bt_pwd"), Crafted},
        {S("setval"), S("--exact"), S("bt_pwd"), Crafted},
        {S("do"), S("reset_printer"), Crafted},
        {S("getval"), S("dpi"), Crafted},
    };
    for (const QStringList &args : refused) {
        SCOPED_TRACE(args.first().toStdString());
        const CliResult r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << qPrintable(r.err);
        EXPECT_EQ(frames().size(), 1) << "nothing was sent";
    }

    // Through the parameter page's write the crafted PIN reaches no frame either.
    cli({S("write-params"), S("txtBTPWD=") + Crafted});
    for (const QByteArray &hex : frames()) {
        const QByteArray frame = QByteArray::fromHex(hex);
        EXPECT_FALSE(frame.contains("factory_default")) << frame.constData();
        EXPECT_FALSE(frame.contains("\"x\"")) << frame.constData();
    }
    const CliResult density = cli({S("getval"), S("density")});
    EXPECT_EQ(density.out.trimmed(), S("12")) << "the printer kept its settings";
}

TEST(CliInjection, ACraftedValueIsBadInputEvenWithoutAPrinter)
{
    // Nobody listens on the discard port: the value is judged before any port opens.
    const QStringList refused[] = {
        {S("setval"), S("bt_pwd"), Crafted},
        {S("do"), S("reset_printer"), Crafted},
        {S("getval"), S("dpi"), Crafted},
    };
    for (const QStringList &args : refused) {
        SCOPED_TRACE(args.first().toStdString());
        const CliResult r =
            RunCli(QStringList{S("--port"), S("NET,127.0.0.1,9"), S("--model"), S("VX-D220T")} + args);
        EXPECT_EQ(r.exitCode, 2) << qPrintable(r.err);
    }
}
