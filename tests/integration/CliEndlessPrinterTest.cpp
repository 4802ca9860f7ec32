// Printers that misbehave in time: one that never stops talking (a byte every 200 ms
// for ever) and one whose replies come in two pieces. Nothing hangs, and no byte of
// one reply is taken for the next.
#include "SimProcess.h"

#include "model/HouseModels.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QString S(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(CliEndlessPrinter, EveryPrinterCommandEndsWithTheReadErrorWhenTheLineNeverGoesQuiet)
{
    QTemporaryDir programDir; // the connect records go here
    SimProcess sim;
    ASSERT_TRUE(sim.start({S("--listen"), S("127.0.0.1:0"), S("--model"), S("VX-D220T"), S("--trickle"),
                           S("200"), S("--quiet")}));
    const QStringList commands[] = {
        {S("status")},
        {S("connect")},
        {S("read-params")},
        {S("write-params"), S("txtDensity=9")},
    };
    for (const QStringList &command : commands) {
        SCOPED_TRACE(command.first().toStdString());
        // The hang guard is the bound: a command that waits for the line to go quiet never ends.
        const CliResult r =
            RunCli(QStringList{S("--port"), sim.netSetting(), S("--model"), S("VX-D220T")} + command,
                   {S("VEXEL_PROGRAM_DIR=") + programDir.path()}, 60000);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 1) << qPrintable(r.out + r.err);
    }
}

TEST(CliEndlessPrinter, ConnectRefusesAResolutionCutByASplitReply)
{
    QTemporaryDir programDir;
    const HouseModel *house = FindHouseModel(S("VX-I650V")); // a version-probe text printer
    ASSERT_NE(house, nullptr);
    SimProcess sim;
    // The second half comes after the read pause, so the resolution read takes only the
    // first: a resolution cut short is refused instead of recorded, and the failure said.
    ASSERT_TRUE(sim.start(
        {S("--listen"), S("127.0.0.1:0"), S("--model"), house->name, S("--split"), S("400"), S("--quiet")}));
    const CliResult r = RunCli({S("--port"), sim.netSetting(), S("--model"), house->name, S("connect")},
                               {S("VEXEL_PROGRAM_DIR=") + programDir.path()});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << qPrintable(r.out);
    EXPECT_FALSE(r.err.trimmed().isEmpty());
    EXPECT_FALSE(TabSeparatedRows(r.out).contains(S("resolution"))) << qPrintable(r.out);
}
