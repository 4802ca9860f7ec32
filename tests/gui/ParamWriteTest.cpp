// Writing the parameter page to the virtual printer: three settings changed on the
// page, btnSet, the confirmation, and a new read that shows them.
#include "ParamPageFixture.h"

#include "link/Transport.h"
#include "link/TransportBackend.h"
#include "network/TfraSet_Bt_svcmask.h"

#include <QMenu>

#include <algorithm>
#include <atomic>

namespace
{

/// A network link that breaks for good once `budget` bytes have been written on it,
/// the moment the printer thread writes them: a dropped link without the race of a
/// peer that closes when its own thread gets round to it.
class BreakingLink : public TransportBackend
{
public:
    // Every link built while a NetLinksBreakAfter lives gets the same shared budget, so the byte
    // count runs across all of those links together and not per link.
    BreakingLink(std::unique_ptr<TransportBackend> link, std::shared_ptr<std::atomic<int>> budget)
        : m_link(std::move(link)), m_budget(std::move(budget))
    {
    }
    int open() override { return m_link->open(); }
    void close() override { m_link->close(); }
    int write(const char *bytes, int count) override
    {
        // fetch_sub returns the budget before this write. With a budget of 150, a 100-byte write
        // sees 150 and passes, leaving 50; a 60-byte write then sees 50 and fails. The write that
        // would cross the budget is refused whole rather than cut short.
        if (m_budget->fetch_sub(count) < count) {
            // Resets the overdrawn budget to 0, so every later write of one or more bytes, on this
            // link or any other sharing the budget, fails too: the break lasts.
            m_budget->store(0);
            // Closes the real link at the moment of the failed write, so the printer side sees the
            // drop on its own thread at once.
            m_link->close();
            return WriteFailed;
        }
        return m_link->write(bytes, count);
    }
    // Reads are never counted: only bytes written use up the budget.
    int read(char *buffer, int capacity, int *count) override { return m_link->read(buffer, capacity, count); }
    int readWithin(char *buffer, int capacity, int *count, int firstByteMs) override
    {
        return m_link->readWithin(buffer, capacity, count, firstByteMs);
    }

private:
    std::unique_ptr<TransportBackend> m_link;
    std::shared_ptr<std::atomic<int>> m_budget;
};

/// While it lives, every new network link breaks after `bytes` written bytes.
class NetLinksBreakAfter
{
public:
    explicit NetLinksBreakAfter(int bytes) : m_budget(std::make_shared<std::atomic<int>>(bytes))
    {
        // Swaps in a wrapping factory for the "NET" interface and keeps the factory it replaces in
        // m_original, which the lambda then calls for the real link.
        m_original = RegisterTransportBackend(
            QStringLiteral("NET"), [this](const QString &setting, const TransportConfig &config) {
                std::unique_ptr<TransportBackend> link = m_original(setting, config);
                // When the underlying factory gives no link, the null result is passed on
                // unwrapped.
                if (!link)
                    return link;
                return std::unique_ptr<TransportBackend>(new BreakingLink(std::move(link), m_budget));
            });
    }
    // Puts the kept factory back, so links made after this object is gone are plain ones again.
    ~NetLinksBreakAfter() { RegisterTransportBackend(QStringLiteral("NET"), m_original); }

private:
    std::shared_ptr<std::atomic<int>> m_budget;
    TransportBackendFactory m_original;
};

class ParamWriteGui : public ParamPageFixture
{
};

} // namespace

TEST_F(ParamWriteGui, ChangedSettingsAreWrittenConfirmedAndReadBack)
{
    connectTo("VX-D220T", 2);
    // The page is read first so that its rows hold the printer's values before any are changed and
    // written.
    readPage();
    ASSERT_TRUE(page->btnSet->isEnabled());

    // Typing goes through the edits' filters and range checks.
    QLineEdit *density = find<QLineEdit>("txtDensity");
    density->clear();
    // The density filter drops the minus sign and the blank, so "1-2 " leaves "12".
    QTest::keyClicks(density, S("1-2 "));
    EXPECT_EQ(density->text(), S("12")) << "signs and blanks never reach the density";
    find<QComboBox>("cmbPrintSpeed")->setCurrentText(S("3"));
    QLineEdit *tearOff = find<QLineEdit>("txtTearOff");
    tearOff->clear();
    // The tear-off edit keeps a leading minus but drops the letter, so "-7a" leaves "-7".
    QTest::keyClicks(tearOff, S("-7a"));
    EXPECT_EQ(tearOff->text(), S("-7"));

    // Cleared so that the last message after the write is the write's own.
    shown.clear();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    EXPECT_FALSE(page->btnSet->isEnabled());
    ASSERT_TRUE(written.wait(90000));
    EXPECT_TRUE(written.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(S("The printer is restarting."))) << qPrintable(shown.last());

    // The edits are overwritten before the new read, so the expected values can only have come
    // back from the printer.
    density->setText(S("0"));
    tearOff->setText(S("0"));
    readPage();
    EXPECT_EQ(density->text(), S("12"));
    EXPECT_EQ(find<QComboBox>("cmbPrintSpeed")->currentText(), S("3"));
    EXPECT_EQ(tearOff->text(), S("-7"));
}

TEST_F(ParamWriteGui, AFailedCheckShowsItsMessageAndWritesNothing)
{
    connectTo("VX-D220T", 2);
    readPage();
    // A seven-character password fails the page's check before anything is sent.
    find<QLineEdit>("txtWPWD")->setText(S("1234567"));
    // Records are cleared so that the empty frame list proves the refused write sent nothing.
    sim->clearRecords();
    shown.clear();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(10000));
    EXPECT_FALSE(written.first().first().toBool());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("at least 8 characters"))) << qPrintable(shown.first());
    EXPECT_TRUE(sim->recordedFrames().isEmpty());
}

TEST_F(ParamWriteGui, LeavingTheDensityPullsItIntoRange)
{
    connectTo("VX-D220T", 2);
    QLineEdit *density = find<QLineEdit>("txtDensity");
    // editingFinished pulls 31 down to the top of the range, 30, and an empty edit becomes 0.
    density->setText(S("31"));
    emit density->editingFinished();
    EXPECT_EQ(density->text(), S("30"));
    density->clear();
    emit density->editingFinished();
    EXPECT_EQ(density->text(), S("0"));
}

TEST_F(ParamWriteGui, AServiceMaskOfThreeCharactersIsRefusedBeforeAnythingIsSent)
{
    connectTo("VX-M400T", 2);
    PrinterJobs jobs;
    // The service mask window runs on its own PrinterJobs with the fixture's dialogs and an empty
    // PageEnv.
    TfrmSet_Bt_svcmask window(jobs, &dialogs, PageEnv{});
    sim->clearRecords();
    shown.clear();
    // Three characters are refused at once with a message; four go on to the printer.
    window.frame->edtbt_svcmask->setText(S("00F"));
    window.frame->btnSetbt_svcmask->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(S("exactly 4 characters"))) << qPrintable(shown.first());

    QSignalSpy done(window.frame, &TfraSet_Bt_svcmask::actionFinished);
    window.frame->edtbt_svcmask->setText(S("001F"));
    window.frame->btnSetbt_svcmaskClick();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_TRUE(done.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    // The printer takes the frame on its own thread.
    for (int i = 0; i < 500 && sim->value("bt_svcmask") != QByteArray("001F"); ++i)
        QTest::qWait(10);
    // The check runs once up to 500 waits of 10 ms, about five seconds, have let the printer
    // thread store the value.
    EXPECT_EQ(sim->value("bt_svcmask").value_or(QByteArray()), QByteArray("001F"));
}

TEST_F(ParamWriteGui, OnlyTheRowsReadForTheModelAreWritten)
{
    // No ZPL or DPL settings on this model: its prefixes and user codes are never read.
    connectTo("VX-M400T", 2);
    // The read sets which rows the write sends; for this model the prefix and user code rows are
    // never read, so they must not appear in any frame.
    readPage();
    find<QLineEdit>("txtDensity")->setText(S("11"));
    sim->clearRecords();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(90000));
    ASSERT_TRUE(written.first().first().toBool()) << qPrintable(shown.join(S("\n")));
    const QList<QByteArray> frames = sim->recordedFrames();
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                            [](const QByteArray &f) { return f.contains("setval \"density\" \"11\""); }));
    for (const QByteArray &frame : frames) {
        for (const char *key : {"control_prefix", "format_prefix", "delimiter_char", "soh_code", "stx_code",
                                "cr_code", "cntby_code"})
            EXPECT_FALSE(frame.contains(key)) << frame.constData();
    }
}

TEST_F(ParamWriteGui, ALinkThatDropsDuringTheWriteShowsWhatWasNotWritten)
{
    connectTo("VX-D220T", 2);
    readPage();
    // The write's own connection breaks a few frames in.
    NetLinksBreakAfter breaking(150);
    shown.clear();
    QSignalSpy written(page, &ParamPageWidget::writeFinished);
    page->btnSet->click();
    ASSERT_TRUE(written.wait(90000));
    EXPECT_FALSE(written.first().first().toBool());
    ASSERT_EQ(shown.size(), 1) << qPrintable(shown.join(S("\n")));
    EXPECT_TRUE(shown.first().contains(S("were not written"))) << qPrintable(shown.first());
    EXPECT_FALSE(shown.first().contains(S("restarting")));
    // A broken write must leave no reset_printer action in the printer's list; the lambda returns
    // false as soon as one is found.
    EXPECT_TRUE(sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
        for (const QByteArrayList &action : p.actions())
            if (action.value(0) == "reset_printer")
                return false;
        return true;
    })) << "no restart after a broken write";
}
