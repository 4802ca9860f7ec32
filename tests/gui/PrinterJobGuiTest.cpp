// A parameter read is a long printer job: it shows its progress in the window's job
// line, keeps the port it started with when a port dialog is confirmed meanwhile, and
// stops with the port closed when cancelled.
#include "ParamPageFixture.h"

#include "link/TfrmNetSet.h"
#include "ui/JobBar.h"

#include <QLabel>
#include <QProgressBar>

#include <atomic>

namespace
{

class PrinterJobGui : public ParamPageFixture
{
protected:
    /// The read's setting, with the network interface chosen so its dialog can open.
    void connectOverNetwork()
    {
        connectTo("VX-I650V", 2);
        if (HasFatalFailure())
            return;
        window->Printer()->cbbPortType->setCurrentText(S("ETH"));
        simSetting = QStringLiteral("NET,127.0.0.1,%1").arg(sim->tcpPort());
        usePort(simSetting);
        bar = window->JobLine();
        ASSERT_NE(bar, nullptr);
    }
    /// Waits until the job line's bar has moved past `value`.
    bool barMovesPast(int value)
    {
        return QTest::qWaitFor([this, value] { return bar->Progress()->value() > value; }, 60000);
    }

    QString simSetting;
    JobBar *bar = nullptr;
};

} // namespace

TEST_F(PrinterJobGui, ADialogConfirmedDuringAReadChangesTheNextJobOnlyAndCancelClosesThePort)
{
    connectOverNetwork();
    if (HasFatalFailure())
        return;
    const QString otherPrinter = S("NET,10.0.20.222,9100");
    TfrmNetSet *dialog = connection->NetSet();
    QString settingDuringRead;
    bool readRan = false;
    // The dialog is open when the read starts (as when the start-up connection fires
    // behind it) and is confirmed while the read runs.
    QTimer::singleShot(0, dialog, [&] {
        page->btnGet->click();
        readRan = barMovesPast(0);
        for (auto [edit, text] : {std::pair{dialog->txtIP1, "10"}, std::pair{dialog->txtIP2, "0"},
                                  std::pair{dialog->txtIP3, "20"}, std::pair{dialog->txtIP4, "222"}}) {
            edit->clear();
            QTest::keyClicks(edit, S(text));
        }
        dialog->edtSubnetMask->setText(S("9100"));
        dialog->btnOK->click();
    });
    window->Printer()->btnPortSet->click();
    ASSERT_TRUE(readRan) << "the job line's bar moves while the read runs";
    ASSERT_TRUE(window->Jobs().Busy()) << "the read is still under way";
    // Nothing but the printer thread writes the command layer now, so reading it is safe.
    settingDuringRead = Cmd().CurrentPortSetting;
    EXPECT_EQ(settingDuringRead.toStdString(), simSetting.toStdString()) << "the running read keeps its port";
    EXPECT_FALSE(bar->CancelButton()->isHidden());
    EXPECT_TRUE(bar->CancelButton()->isEnabled());

    const int before = bar->Progress()->value();
    ASSERT_TRUE(barMovesPast(before)) << "the read goes on against its own printer";
    QSignalSpy finished(page, &ParamPageWidget::readFinished);
    bar->CancelButton()->click();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(window->Jobs().Busy());
    EXPECT_EQ(bar->StatusLine()->text(), LangText(S("Lang_Job_Cancelled")));
    EXPECT_TRUE(bar->CancelButton()->isHidden());
    EXPECT_TRUE(shown.isEmpty()) << "a cancelled read shows no error box: "
                                 << qPrintable(shown.join(S("\n")));
    EXPECT_TRUE(page->btnGet->isEnabled());

    const PrinterSnapshot after = printerState();
    EXPECT_FALSE(after.portOpen) << "a cancelled job leaves the port closed";
    EXPECT_EQ(after.portSetting.toStdString(), otherPrinter.toStdString())
        << "the confirmed setting is the next job's";
}

TEST_F(PrinterJobGui, ASecondClickWhileAReadRunsIsRefusedOnTheStatusLine)
{
    connectOverNetwork();
    if (HasFatalFailure())
        return;
    QSignalSpy finished(page, &ParamPageWidget::readFinished);
    page->btnGet->click();
    ASSERT_TRUE(barMovesPast(0));
    // The page's own buttons are off; a status action of another frame still asks.
    window->Jobs().Run([] {}, window.get(), {});
    EXPECT_EQ(bar->StatusLine()->text(), LangText(S("Lang_Job_Busy")));
    bar->CancelButton()->click();
    ASSERT_TRUE(finished.wait(60000));
}

TEST_F(PrinterJobGui, TheWaitingNoticeGoesOnceTheQueuedJobHasStarted)
{
    connectOverNetwork();
    if (HasFatalFailure())
        return;
    QSignalSpy finished(page, &ParamPageWidget::readFinished);
    page->btnGet->click();
    ASSERT_TRUE(barMovesPast(0));
    std::atomic_bool ran = false; // set on the printer thread
    PrinterJob queued;
    queued.name = S("queued exchange");
    queued.queueWhenBusy = true;
    queued.run = [&ran](JobContext &) -> JobResult {
        ran = true;
        return {};
    };
    ASSERT_TRUE(window->Jobs().Start(std::move(queued), window.get()));
    EXPECT_EQ(bar->StatusLine()->text(), LangText(S("Lang_Job_Queued")));
    // The read ends by itself (a cancel would drop the queue); then the queued job runs.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(120000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran && !window->Jobs().Busy(); }, 60000));
    EXPECT_NE(bar->StatusLine()->text(), LangText(S("Lang_Job_Queued")));
}

TEST_F(PrinterJobGui, ClosingTheWindowDuringAReadCancelsItAndClosesOnceItHasStopped)
{
    connectOverNetwork();
    if (HasFatalFailure())
        return;
    window->show();
    QSignalSpy finished(page, &ParamPageWidget::readFinished);
    page->btnGet->click();
    ASSERT_TRUE(barMovesPast(0));
    EXPECT_FALSE(window->close()) << "the window waits for the read to stop";
    ASSERT_TRUE(finished.wait(60000)) << "the close cancelled the read";
    QTRY_VERIFY(window->isHidden());
    EXPECT_FALSE(window->Jobs().Busy());
    EXPECT_FALSE(printerState().portOpen);
}

// The start-up connection that fires behind an open port dialog waits for it and then
// uses the port the dialog confirmed.
TEST_F(PrinterJobGui, TheStartupConnectionWaitsForAnOpenPortDialog)
{
    connectOverNetwork();
    if (HasFatalFailure())
        return;
    usePort(S("NET,127.0.0.1,1")); // nothing listens there
    connection->AutoConnect = true;
    TfrmNetSet *dialog = connection->NetSet();
    QSignalSpy connected(connection, &PortConnection::connectFinished);
    bool startedBehindDialog = true;
    QTimer::singleShot(0, dialog, [&] {
        connection->StartupTimerFired();
        startedBehindDialog = window->Jobs().Busy();
        for (auto [edit, text] : {std::pair{dialog->txtIP1, "127"}, std::pair{dialog->txtIP2, "0"},
                                  std::pair{dialog->txtIP3, "0"}, std::pair{dialog->txtIP4, "1"}}) {
            edit->clear();
            QTest::keyClicks(edit, S(text));
        }
        dialog->edtSubnetMask->setText(QString::number(sim->tcpPort()));
        dialog->btnOK->click();
    });
    window->Printer()->btnPortSet->click();
    EXPECT_FALSE(startedBehindDialog);
    ASSERT_TRUE(connected.wait(60000));
    EXPECT_TRUE(connected.first().first().toBool()) << "connected through the confirmed port";
}
