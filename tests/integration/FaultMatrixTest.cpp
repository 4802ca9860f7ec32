// Every operation family of vexel-cli against the virtual printer in every fault it can
// show and against ports that do not open: each cell ends by itself within a generous
// bound, as the table says (exit 1 with a message naming the port, or the result of a
// well-behaved printer), never crashes and leaves the printer with its port closed.
// One test per family, so ctest spreads the families over the cores.
#include "FaultMatrixRunner.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace faultmatrix
{

namespace
{

class FaultMatrix : public ::testing::TestWithParam<Family>
{
};

// One line per cell: operation, fault, time, result.
void printLine(const Family &family, const CellResult &r)
{
    const QString outcome = r.skipped        ? QStringLiteral("skipped")
                            : r.exitCode < 0 ? QStringLiteral("killed or crashed")
                                             : QStringLiteral("exit %1").arg(r.exitCode);
    QString verdict = r.problems.isEmpty() ? QStringLiteral("ok") : QStringLiteral("WRONG");
    if (r.expected == Outcome::Gap && r.exitCode == 0)
        verdict +=
            r.sameResult ? QStringLiteral(" (same result)") : QStringLiteral(" (distorted result taken)");
    std::printf("fault-matrix  %-16s %-24s %7.2f s  %-17s expected %-11s %s\n", family.name,
                qPrintable(r.fault), double(r.elapsedMs) / 1000.0, qPrintable(outcome),
                qPrintable(OutcomeText(r.expected)), qPrintable(verdict));
    std::fflush(stdout);
}

} // namespace

TEST_P(FaultMatrix, EveryCellEndsAsTheTableSays)
{
    const Family &family = GetParam();
    for (const CellResult &r : RunFamily(family)) {
        printLine(family, r);
        if (r.skipped)
            continue;
        EXPECT_TRUE(r.problems.isEmpty()) << family.name << " / " << qPrintable(r.fault) << ": "
                                          << qPrintable(r.problems.join(QStringLiteral("; ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FaultMatrix, ::testing::ValuesIn(Families()),
                         [](const ::testing::TestParamInfo<Family> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace faultmatrix
