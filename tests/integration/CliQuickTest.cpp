// Quick reply timing reads the same parameter page as the compatible timing, row for
// row, on a text printer and on a key-number printer.
#include "SimProcess.h"

#include <gtest/gtest.h>

namespace
{

QString S(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(CliQuick, EveryRowReadsTheSameInBothTimings)
{
    const struct {
        const char *model;
        bool pty;
    } cases[] = {
        {"VX-D220T", false}, // text frames over TCP
        {"VX-D200V", true},  // key-number frames over a pseudo-terminal
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        SimProcess sim;
        const QStringList link =
            c.pty ? QStringList{S("--pty")} : QStringList{S("--listen"), S("127.0.0.1:0")};
        ASSERT_TRUE(sim.start(link + QStringList{S("--model"), S(c.model), S("--quiet")}));
        const QString port = c.pty ? S("COM1,115200,n,8,1,n") : sim.netSetting();
        const QStringList env = c.pty ? QStringList{S("VEXEL_COM1_DEVICE=") + sim.ptyPath()} : QStringList{};
        const auto read = [&](bool quick) {
            QStringList args{S("--port"), port, S("--model"), S(c.model)};
            if (quick)
                args << S("--quick");
            const CliResult r = RunCli(args + QStringList{S("read-params")}, env, 60000);
            EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
            return r.out;
        };
        const QString compatible = read(false);
        const QString quick = read(true);
        EXPECT_GT(TabSeparatedRows(compatible).size(), 10);
        EXPECT_EQ(quick, compatible);
    }
}
