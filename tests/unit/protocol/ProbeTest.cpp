// Choosing the frame family from the printer's version reply.
#include "CommandLayerFixture.h"
#include "model/ModelGroups.h"

// For a probe-group model, a reply with V10 gives 2, and V20 gives 1 even when V10 also appears.
// Silence or any other text gives 0. For the reduced model any reply at all gives 1. Each case
// sends a printer_version getval.
TEST_F(CommandLayerTest, ProbeDecidesTheFrameFamilyFromThePrinterVersion)
{
    struct Case {
        const char *model;
        QByteArray reply; // empty: the printer stays silent
        int generation;
    };
    const Case cases[] = {
        {"VX-D200V", "V10.02", 2},
        {"VX-D200V", "V20.11", 1},
        {"VX-D200V", "V10/V20", 1},  // both: key-number frames win
        {"VX-D200V", "", 0},
        {"VX-D200V", "X1.0", 0},
        {"VX-R58", "anything", 1},   // the reduced model: any answer means key frames
        {"VX-R58", "", 0},
    };
    open();
    for (const Case &c : cases) {
        if (!c.reply.isEmpty())
            link.reply(c.reply);
        EXPECT_EQ(ProbeModelProtocol(cmd, QString::fromLatin1(c.model)), c.generation) << c.model << " " << c.reply.constData();
        EXPECT_TRUE(link.lastWritten().contains("getval \"printer_version\""));
    }
}

// A model outside the probe group is treated as generation 2 without any frame being sent. Only an
// exact member counts, so a prefix of a member name does not.
TEST_F(CommandLayerTest, ModelsOutsideTheProbeGroupAreTextPrintersWithoutAsking)
{
    open();
    EXPECT_EQ(ProbeModelProtocol(cmd, QStringLiteral("VX-D420K")), 2);
    EXPECT_EQ(ProbeModelProtocol(cmd, QStringLiteral("VX-D200")), 2) << "a prefix of a member is not a member";
    EXPECT_TRUE(link.state().written.isEmpty());
}

// A name matches only between commas and the match is case-sensitive. An empty name matches the
// empty slot in ",A,,B,", and ",A,B" shows that a name at the end, with no comma after it, does
// not match.
TEST(ModelGroups, MembershipIsFramedByCommas)
{
    EXPECT_TRUE(InModelList(QStringLiteral("VX-R58"), ModelGroupReduced()));
    EXPECT_FALSE(InModelList(QStringLiteral("VX-R5"), ModelGroupReduced()));
    EXPECT_FALSE(InModelList(QStringLiteral("vx-r58"), ModelGroupReduced()));
    EXPECT_FALSE(InModelList(QStringLiteral("B"), QStringLiteral(",A,B")));
    EXPECT_TRUE(InModelList(QString(), QStringLiteral(",A,,B,")));
    EXPECT_TRUE(ModelGroupKeyParams().startsWith(QLatin1Char(',')));
    EXPECT_TRUE(InModelList(QStringLiteral("VX-R58"), ModelGroupVersionProbe()));
}
