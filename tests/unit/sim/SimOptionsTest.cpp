// The command line of vexel-printer-sim.
#include "SimOptions.h"

#include <gtest/gtest.h>

using namespace vexel::sim;

namespace {

// Puts the program name in front as the first argument, the way a real command line arrives, and
// drops the error message so only the result is checked. The config is taken by reference, so a
// second call on the same config starts from whatever the first call left in it.
SimOptionsResult parse(QStringList args, SimConfig &config)
{
    QString message;
    args.prepend(QStringLiteral("vexel-printer-sim"));
    return parseSimOptions(args, config, message);
}

// Splits only on blanks and skips empty parts, so "a  b" gives two words and no argument can hold
// a blank.
QStringList words(const char *line)
{
    return QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST(SimOptions, EndpointsAndPrinterIdentity)
{
    SimConfig config;
    ASSERT_EQ(parse(words("--listen 127.0.0.1:0 --pty --generation 1 --model VX-200K "
                          "--record r.hex --fault delay:50 --quiet"),
                    config),
              SimOptionsResult::Run);
    EXPECT_TRUE(config.tcp);
    EXPECT_EQ(config.tcpHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(config.tcpPort, 0);
    EXPECT_TRUE(config.pty);
    // Generation 1 is accepted here and 2 is the default below, while 3 is refused in
    // BadUsageIsRefused.
    EXPECT_EQ(config.generation, 1);
    EXPECT_EQ(config.model, "VX-200K");
    EXPECT_EQ(config.recordFile, QStringLiteral("r.hex"));
    EXPECT_EQ(config.fault, SimFault::delay(50));
    // --quiet clears trace; without it, as in the --pty only run below, trace stays on.
    EXPECT_FALSE(config.trace);

    SimConfig ptyOnly;
    ASSERT_EQ(parse(words("--pty"), ptyOnly), SimOptionsResult::Run);
    // Naming --pty alone turns TCP off, while naming no endpoint at all keeps TCP on port 9100.
    EXPECT_FALSE(ptyOnly.tcp);
    EXPECT_TRUE(ptyOnly.trace);

    SimConfig bare; // no endpoint named: the usual raw printing port
    ASSERT_EQ(parse({}, bare), SimOptionsResult::Run);
    EXPECT_TRUE(bare.tcp);
    EXPECT_EQ(bare.tcpPort, 9100);
    EXPECT_EQ(bare.generation, 2);
}

TEST(SimOptions, ReplyPacingIsOffUnlessAsked)
{
    SimConfig config;
    ASSERT_EQ(parse({}, config), SimOptionsResult::Run);
    EXPECT_EQ(config.pacing, ReplyPacing{});
    // The same config is reused, so this shows the option values replacing the default pacing
    // checked just above.
    ASSERT_EQ(parse(words("--trickle 200 --split 400"), config), SimOptionsResult::Run);
    EXPECT_EQ(config.pacing.trickleMs, 200);
    EXPECT_EQ(config.pacing.splitPauseMs, 400);
}

TEST(SimOptions, BadUsageIsRefused)
{
    for (const char *line : {"--generation 3", "--listen 127.0.0.1:70000", "--listen host:port",
                             "--fault slow", "--colour", "extra", "--trickle 0", "--split soon"}) {
        // A fresh config for each line, so each refusal stands on its own and not on fields left
        // by an earlier line.
        SimConfig config;
        EXPECT_EQ(parse(words(line), config), SimOptionsResult::Error) << line;
    }
}
