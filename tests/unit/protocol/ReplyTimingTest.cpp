// Reply timing: compatible sleeps the protocol's fixed pause before each read; quick
// sleeps nothing and lets the read itself wait at least that long more for the first
// byte. Pauses that are no wait for a reply stay in both.
#include "CommandLayerFixture.h"
#include "protocol/Vocabulary.h"

namespace
{

class ReplyTimingTest : public CommandLayerTest
{
protected:
    void SetUp() override
    {
        CommandLayerTest::SetUp();
        link.serve(QStringLiteral("NET"));
        cmd.CurrentPortSetting = QStringLiteral("NET,10.0.0.9,9100");
        open();
    }
    /// One read of each kind (a text read of two chunks among them), a failed read that
    /// is retried, a drain and a network close.
    void exchange()
    {
        int count = 0;
        link.reply("203");
        cmd.GetValue(Key::dpi, count);
        link.reply("K1.06");
        EXPECT_EQ(cmd.GetValueTwoChunks(Key::version, count), QStringLiteral("K1.06"));
        bool ok = false;
        int word = 0;
        link.reply(QByteArray("\xcb\x00", 2));
        cmd.GetKeyWord(KindWord, ok, false, 253, word);
        EXPECT_TRUE(ok);
        link.reply(QByteArray()); // nothing at first ...
        link.reply("V1");         // ... then the retry's answer
        EXPECT_EQ(cmd.GetValueWithRetry(Key::version, 128), QStringLiteral("V1"));
        EXPECT_TRUE(cmd.DrainInput());
        cmd.ClosePortQuiet();
    }
    int timeout() const { return ReadTimeoutMs(cmd.Handle); }
};

} // namespace

TEST_F(ReplyTimingTest, CompatibleSleepsEveryFixedPauseAndReadsWithTheTransportsWait)
{
    EXPECT_EQ(cmd.Timing(), ReplyTiming::Compatible) << "the default";
    exchange();
    EXPECT_EQ(pauses, (QList<int>{250, 250, 60, 250, 2000, 1000}));
    EXPECT_EQ(link.state().firstByteWaits, (QList<int>{-1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ReplyTimingTest, QuickWaitsForTheReplyInsteadAndKeepsThePauseBeforeAClose)
{
    cmd.SetTiming(ReplyTiming::Quick);
    const int t = timeout();
    exchange();
    EXPECT_EQ(pauses, QList<int>{1000}) << "only the pause before the network close";
    // getval; two chunks, the second only one quiet gap; getkey (ends when its two bytes
    // are in); the retry's two reads; the drain (one quiet gap).
    const int gap = QuietGapMs(cmd.Handle);
    EXPECT_EQ(link.state().firstByteWaits,
              (QList<int>{t + 250, t + 250, gap, t + 60, t + 250, t + 2000, gap}));
    EXPECT_EQ(link.state().readCapacities.at(3), 2);
}
