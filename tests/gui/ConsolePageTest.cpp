// The command console page and its developer windows, driven against the virtual printer.
#include "GuiFixture.h"
#include "SimProcess.h"
#include "TraceDump.h"

#include "app/TGlobalVar.h"
#include "base/DebugLogSink.h"
#include "link/WireSecrets.h"

#include "console/CommandTestPage.h"
#include "console/TestLog.h"
#include "console/TfrmTestMain.h"
#include "params/MoreMenu.h"
#include "ui/PagePanel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace
{

/// The getval "dpi" frame written the ways a user types hexadecimal: 0x forms, commas
/// and a line break.
const QString DpiFramePage =
    QStringLiteral("0x1B,0x1C 26 20 56 31 20\r\n67 65 74 76 61 6C 20 22 64 70 69 22 0D 0A");
// These are the hexadecimal bytes of the frame that DpiFramePage types, for example 0x26 20 56 31
// 20 for "& V1 ". Tests search the simulator's record for this form, so a text page and a
// hexadecimal page count as sent only when both give exactly these bytes.
const QByteArray DpiFrameHex = QByteArray("\x1b\x1c& V1 getval \"dpi\"\r\n").toHex();

// The virtual printer runs as a separate process on a loopback port that the system picks, and it
// records every frame it receives to a file in a temporary folder.
class ConsolePageTest : public GuiFixture
{
protected:
    // The order matters. The simulator must be listening before the port is pointed at it, and the
    // start-up jobs must have finished and their messages been cleared before the console takes
    // the port.
    void startWithSim()
    {
        record = recordDir.filePath(QStringLiteral("frames.hex"));
        ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                               QStringLiteral("--record"), record, QStringLiteral("--quiet")}));
        start({QStringLiteral("-EN")});
        // Whatever the start-up timer starts has run before the console talks to the printer.
        bool started = false;
        QObject::connect(window.get(), &TfrmSetTool::startupTimerElapsed, window.get(),
                         [&started] { started = true; });
        QTRY_VERIFY(started);
        QTRY_VERIFY(!window->Jobs().Busy());
        shown.clear();
        usePort(sim.netSetting());
        page = window->Page(QStringLiteral("pnlCT"))->findChild<CommandTestPage *>();
        ASSERT_TRUE(page);
        window->TBClick(window->ToolbarButton(QStringLiteral("btnT_CT")));
    }
    // The record is read whole on each call. It is empty while the file does not exist yet, so the
    // QTRY checks simply try again.
    QByteArray frames() const
    {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hexadecimal is checked before the text is set. Switching a page that already holds text
    // converts that text in place, as the malformed-hex test shows with "AB" becoming "41 42 ".
    void typeHexPage(const QString &text)
    {
        page->rbHex[0]->setChecked(true);
        page->RE[0]->setPlainText(text);
    }

    QTemporaryDir recordDir;
    QString record;
    SimProcess sim;
    CommandTestPage *page = nullptr;
};

TEST_F(ConsolePageTest, HexPageSendsItsBytesAndShowsTheReplyInHexAndAsText)
{
    startWithSim();
    typeHexPage(DpiFramePage);
    page->chkSendAndRead->setChecked(true);
    // A read length of 16 is more than the three reply bytes. The reply "203" shows as 32 30 33 in
    // hexadecimal and as text.
    page->txtReadLen->setText(QStringLiteral("16"));
    QTest::mouseClick(page->btnSend, Qt::LeftButton);
    QTRY_COMPARE(page->txtReadData->toPlainText(), QStringLiteral("32 30 33 "));
    EXPECT_EQ(page->txtReadText->toPlainText(), QStringLiteral("203"));
    EXPECT_TRUE(frames().contains(DpiFrameHex)) << frames().toStdString();
    EXPECT_FALSE(page->lblSendTip->isHidden());
    QTRY_VERIFY(!window->Jobs().Busy());
    // Once the send-and-read job ends, the port is closed again.
    EXPECT_FALSE(printerState().portOpen);

    // Read only appends to the same boxes (nothing more has come from the printer).
    QTest::mouseClick(page->btnReadData, Qt::LeftButton);
    QTRY_VERIFY(!window->Jobs().Busy());
    EXPECT_EQ(page->txtReadData->toPlainText(), QStringLiteral("32 30 33 "));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ConsolePageTest, ATextPageCanStartWithTheFramePrefixAndEachPageKeepsItsReplies)
{
    startWithSim();
    // The text starts at the space before V1. The frame prefix box supplies the bytes before it,
    // so the recorded frame still equals DpiFrameHex.
    page->RE[0]->setPlainText(QStringLiteral(" V1 getval \"dpi\"\r\n"));
    page->chkFramePrefix[0]->setChecked(true);
    EXPECT_FALSE(page->chkFramePrefix[0]->text().isEmpty());
    page->chkSendAndRead->setChecked(true);
    page->txtReadLen->setText(QStringLiteral("16"));
    QTest::mouseClick(page->btnSend, Qt::LeftButton);
    QTRY_COMPARE(page->txtReadText->toPlainText(), QStringLiteral("203"));
    EXPECT_TRUE(frames().contains(DpiFrameHex)) << frames().toStdString();
    QTRY_VERIFY(!window->Jobs().Busy());

    // The second page has its own (empty) replies; back on the first, its reply is there.
    page->tabCommandPages->setCurrentIndex(1);
    EXPECT_TRUE(page->txtReadText->toPlainText().isEmpty());
    page->rbHex[1]->setChecked(true);
    // A hexadecimal page types its own prefix bytes, so the box is disabled there.
    EXPECT_FALSE(page->chkFramePrefix[1]->isEnabled()) << "a hexadecimal page types its prefix";
    page->tabCommandPages->setCurrentIndex(0);
    EXPECT_EQ(page->txtReadText->toPlainText(), QStringLiteral("203"));
    EXPECT_EQ(page->txtReadData->toPlainText(), QStringLiteral("32 30 33 "));
}

TEST_F(ConsolePageTest, ACycleRunCountsFromOneAgainWhenRestarted)
{
    startWithSim();
    typeHexPage(DpiFramePage);
    page->chkRecycle->setChecked(true);
    // There is a 100 ms pause between sends. Each send emits cycleTicked with its running number,
    // which is collected in counts.
    page->txtSleepTime->setText(QStringLiteral("100"));
    QList<int> counts;
    QObject::connect(page, &CommandTestPage::cycleTicked, page, [&counts](int n) { counts.append(n); });
    const QString sendCaption = page->btnSend->text();

    int sent = 0;
    for (int run = 0; run < 2; ++run) {
        counts.clear();
        QTest::mouseClick(page->btnSend, Qt::LeftButton);
        ASSERT_TRUE(page->Cycling());
        // While cycling, the send button changes its caption and stops the run. The pause field
        // and the toolbar stay locked because the port is held.
        EXPECT_NE(page->btnSend->text(), sendCaption) << "the send button stops the run";
        EXPECT_FALSE(page->txtSleepTime->isEnabled());
        QTRY_VERIFY(counts.size() >= 2);
        EXPECT_TRUE(page->btnSend->isEnabled());
        EXPECT_FALSE(window->Toolbar()->isEnabled()) << "no other exchange while the port is held";
        QTest::mouseClick(page->btnSend, Qt::LeftButton);
        QTRY_VERIFY(!window->Jobs().Busy());
        // Each run numbers its sends from 1 and goes up by one, even after an earlier run.
        EXPECT_EQ(counts.first(), 1) << "run " << run;
        for (int i = 1; i < counts.size(); ++i)
            EXPECT_EQ(counts.at(i), counts.at(i - 1) + 1);
        sent += int(counts.size());
        EXPECT_EQ(page->lblRecycleTimes->text(), QString::number(counts.last()) + QStringLiteral("× sent"));
        EXPECT_EQ(page->btnSend->text(), sendCaption);
        EXPECT_TRUE(page->txtSleepTime->isEnabled());
        EXPECT_FALSE(printerState().portOpen);
    }
    // Every tick is one frame: runs of 3 and 4 ticks must leave 7 recorded frames.
    QTRY_COMPARE(int(frames().count(DpiFrameHex)), sent);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();

    // Closing the window in the middle of a run stops it instead of waiting for ever.
    counts.clear();
    QTest::mouseClick(page->btnSend, Qt::LeftButton);
    QTRY_VERIFY(!counts.isEmpty());
    // Closing the window mid-run must end the job and free the port; the wait fails if the cycle
    // keeps running.
    window->close();
    QTRY_VERIFY(!window->Jobs().Busy());
    EXPECT_FALSE(printerState().portOpen);
}

TEST_F(ConsolePageTest, MalformedHexGivesItsMessageAndSendsNothing)
{
    startWithSim();
    page->RE[0]->setPlainText(QStringLiteral("AB"));
    page->rbHex[0]->setChecked(true);
    // Each character becomes its code when the page switches to hexadecimal: A to 41, B to 42.
    EXPECT_EQ(page->RE[0]->toPlainText(), QStringLiteral("41 42 ")) << "converted in place";

    page->RE[0]->setPlainText(QStringLiteral("1B G1"));
    // G is not a hexadecimal digit. The send shows one error box and starts no job.
    QTest::mouseClick(page->btnSend, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Error|Command Error!")});
    EXPECT_FALSE(window->Jobs().Busy()) << "no exchange was started";

    // Back to text is refused the same way; the page stays hexadecimal and unchanged.
    page->rbText[0]->setChecked(true);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(page->rbHex[0]->isChecked());
    EXPECT_EQ(page->RE[0]->toPlainText(), QStringLiteral("1B G1"));

    // Only a good page reaches the printer: the frames file holds it alone.
    typeHexPage(DpiFramePage);
    QTest::mouseClick(page->btnSend, Qt::LeftButton);
    QTRY_VERIFY(frames().contains(DpiFrameHex));
    QTRY_VERIFY(!window->Jobs().Busy());
    // Each recorded frame takes one line, so a single newline proves the malformed page wrote
    // nothing.
    EXPECT_EQ(frames().count('\n'), 1) << frames().toStdString();
}

TEST_F(ConsolePageTest, DebugModeShowsTheTestWindowAndTheDeveloperItems)
{
    // An empty dfile marker in the markers folder starts the program in debug mode; the next test
    // asserts DebugMode after the same step.
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    start({QStringLiteral("-EN")});
    TfrmTestMain *test = nullptr;
    // The test window is created by the start-up timer, so it is polled for.
    QTRY_VERIFY((test = window->findChild<TfrmTestMain *>()) != nullptr); // by the start-up timer
    EXPECT_EQ(test->windowTitle(), QStringLiteral("Test"));
    WriteTestLogLine(QStringLiteral("hello log"));
    QTRY_VERIFY(test->mmoLog->toPlainText().endsWith(QStringLiteral(":hello log")));

    QMenu *menu = MoreTestMenu(window.get());
    ASSERT_TRUE(menu);
    QStringList items;
    for (QAction *a : menu->actions())
        items << a->objectName();
    EXPECT_TRUE(items.contains(QStringLiteral("TestMain")));
    EXPECT_TRUE(items.contains(QStringLiteral("ClearReadBuffer_1")));
    for (QAction *a : menu->actions()) {
        if (a->objectName() == QLatin1String("Byte2Str"))
            a->trigger();
    }
    // Triggering the Byte2Str item opens a window found by its object name.
    auto *byte2Str = window->findChild<QWidget *>(QStringLiteral("frmByte2Str"));
    ASSERT_TRUE(byte2Str);
    EXPECT_EQ(byte2Str->windowTitle(), QStringLiteral("MY"));
}

TEST_F(ConsolePageTest, TheStrKeyWindowLeavesNoClearKeyInTheDebugLog)
{
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    startWithSim();
    ASSERT_TRUE(GlobalVar()->DebugMode());
    // Secrets seen earlier are forgotten at both ends of the test, so masking here depends only on
    // this run.
    ForgetSeenSecrets();
    // Wire debugging is switched on so that frames reach the debug log; the rules are reset after
    // the exchanges.
    QLoggingCategory::setFilterRules(QStringLiteral("vexel.wire.debug=true"));
    const DebugLogSink sink(&GlobalVar()->Log()); // as the program's main() installs it

    const QString wifiKey = QStringLiteral("Garden-Key-42");
    // The input hook hands these answers out in order: key name and value for the set, then the
    // key name for the get. Once they run out it returns nullopt.
    QStringList answers = {QStringLiteral("\"wlan_key\""), wifiKey, QStringLiteral("\"wlan_key\"")};
    TfrmTestMain::Hooks hooks;
    hooks.input = [&answers](const QString &, const QString &, const QString &) {
        return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
    };
    TfrmTestMain strKeys(window->Jobs(), &dialogs, hooks);
    strKeys.StrKeySetClick();
    QTRY_VERIFY(!window->Jobs().Busy());
    strKeys.StrKeyGetClick();
    QTRY_VERIFY(!window->Jobs().Busy());
    QLoggingCategory::setFilterRules(QString());
    // The printer got the key, and the reader sees it in the window meant for it.
    EXPECT_TRUE(frames().contains(wifiKey.toLatin1().toHex()));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(wifiKey)) << qPrintable(shown.join(QLatin1Char('\n')));

    // A line any code adds with it afterwards shows stars in the test window's list.
    WriteTestLogLine(QStringLiteral("read back: ") + wifiKey);
    // Once the key has been seen, later log lines show stars in its place.
    QTRY_VERIFY(strKeys.mmoLog->toPlainText().contains(QStringLiteral("read back: ") + SecretStars()));

    const QDir logs(folder.markers() + QStringLiteral("Base_Vexel_20191110_084601/Log/DebugLog"));
    QString log;
    for (const QString &name : logs.entryList({QStringLiteral("logfile*.log")})) {
        QFile file(logs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        log += QString::fromUtf8(file.readAll());
    }
    // The log masks the value with one star per character, 13 for this 13-character key. The key
    // must not appear in the text or in the hexadecimal columns of the dumps.
    ASSERT_TRUE(DumpedBytes(log).contains("setval \"wlan_key\" \"*************\"")) << qPrintable(log);
    EXPECT_FALSE(log.contains(wifiKey)) << qPrintable(log);
    EXPECT_FALSE(DumpedBytes(log).contains(wifiKey.toLatin1())) << "in the hex columns";
    ForgetSeenSecrets();
}

} // namespace
