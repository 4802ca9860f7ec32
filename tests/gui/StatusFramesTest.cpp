// The printer panel's status and information groups and the function-test page,
// driven against the virtual printer.
#include "GuiFixture.h"
#include "SimProcess.h"

#include "lang/LangFile.h"
#include "ui/JobBar.h"
#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace
{

class StatusFramesTest : public GuiFixture
{
protected:
    // Port 0 lets the simulator take any free port, read back through netSetting(). Every frame it
    // receives is written as hex to the record file, which frames() and frameHex() compare.
    void startWithSim(const char *generation)
    {
        record = recordDir.filePath(QStringLiteral("frames.hex"));
        ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                               QStringLiteral("--generation"), QString::fromLatin1(generation),
                               QStringLiteral("--record"), record, QStringLiteral("--quiet")}));
        start({QStringLiteral("-EN")});
        usePort(sim.netSetting());
    }
    // Waits for the jobs the model change queues, then sets the port again so later actions reach
    // this simulator whatever the change did to the setting.
    void chooseModel(const char *model)
    {
        window->Printer()->ComboBox5->setCurrentText(QString::fromLatin1(model));
        QTRY_VERIFY(!window->Jobs().Busy());
        usePort(sim.netSetting());
    }
    QByteArray frames() const
    {
        QFile file(record);
        // A record that cannot be opened yet gives an empty array, so contains() is false and the
        // QTRY loops keep polling.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QPushButton *testButton(const char *name) const
    {
        // Null when the test page has no button of that name.
        return window->Page(QStringLiteral("pnlTest"))->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    QTemporaryDir recordDir;
    QString record;
    SimProcess sim;
};

QByteArray frameHex(const char *verbAndOperands)
{
    // Adds the frame prefix and CRLF and hex-encodes the result, because the record file holds
    // hex. For example "do \"cutter_test\"" becomes the hex of the prefix, that text and "\r\n".
    return (QByteArray("\x1b\x1c& V1 ") + verbAndOperands + "\r\n").toHex();
}

} // namespace

TEST_F(StatusFramesTest, TestButtonsFollowTheModelAndSendTheirAction)
{
    startWithSim("2");
    chooseModel("VX-D320T");
    QPushButton *cutter = testButton("Button6");
    ASSERT_TRUE(cutter);
    EXPECT_FALSE(cutter->isHidden());
    EXPECT_TRUE(testButton("Button8")->isHidden()) << "no buzzer on this model";
    QTest::mouseClick(cutter, Qt::LeftButton);
    // The click queues a job, so the frame is polled for rather than checked at once.
    QTRY_VERIFY(frames().contains(frameHex("do \"cutter_test\"")));
    QTRY_VERIFY(!window->Jobs().Busy());
    // The port is open only for the action and closed once the job ends.
    EXPECT_FALSE(printerState().portOpen);

    chooseModel("VX-D100T");
    EXPECT_TRUE(testButton("Button6")->isHidden());
    // Hidden buttons leave no gap: the visible ones fill the cells in order.
    QList<QPoint> places;
    for (QPushButton *b : window->Page(QStringLiteral("pnlTest"))->findChildren<QPushButton *>()) {
        if (!b->isHidden())
            places.append(b->pos());
    }
    std::sort(places.begin(), places.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    // Two visible buttons share each row: n = 0 and 1 expect y = 17, n = 2 and 3 expect 17 + 44 =
    // 61, and so on, so any gap left by a hidden button breaks the sequence.
    for (int n = 0; n < places.size(); ++n)
        EXPECT_EQ(places.at(n).y(), (n / 2) * (30 + 14) + 17) << n;
}

TEST_F(StatusFramesTest, ActionsThatChangeThePrinterAskFirstAndEveryOutcomeIsShown)
{
    startWithSim("2");
    chooseModel("VX-D320T");
    QPushButton *factory = testButton("btnFactoryDefault");
    ASSERT_TRUE(factory && !factory->isHidden());
    auto *status =
        window->Page(QStringLiteral("pnlTest"))->findChild<QLabel *>(QStringLiteral("lblTestStatus"));
    ASSERT_TRUE(status);
    const QByteArray factoryFrame = frameHex("do \"factory_default\"");

    // answer is what the recorded box returns; 0 declines the question.
    answer = 0; // no
    QTest::mouseClick(factory, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(factory->text().simplified())) << qPrintable(shown.first());
    printerState();
    EXPECT_FALSE(frames().contains(factoryFrame)) << "nothing sent after no";
    EXPECT_TRUE(status->text().isEmpty());

    answer = 1; // yes
    QTest::mouseClick(factory, Qt::LeftButton);
    QTRY_VERIFY(!window->Jobs().Busy());
    EXPECT_TRUE(frames().contains(factoryFrame));
    // A confirmed action that went out shows the "sent" text with the button's label.
    EXPECT_EQ(status->text(), LangText(QStringLiteral("Lang_Test_Sent")).arg(factory->text().simplified()));

    // A harmless action runs at once, and a printer that is gone is told on the page.
    shown.clear();
    // With the simulator stopped the cutter action cannot reach the printer, so the page shows a
    // status that starts with the label but is not the "sent" text.
    sim.stop();
    QTest::mouseClick(testButton("Button6"), Qt::LeftButton);
    QTRY_VERIFY(!window->Jobs().Busy());
    EXPECT_TRUE(status->text().startsWith(testButton("Button6")->text().simplified()))
        << qPrintable(status->text());
    EXPECT_NE(status->text(),
              LangText(QStringLiteral("Lang_Test_Sent")).arg(testButton("Button6")->text().simplified()));
    // Keeps only the part of the question after its %1 placeholder, so the filter matches any
    // question of that kind whatever button label fills it.
    const QString question = LangText(QStringLiteral("Lang_Test_AskFirst")).section(QStringLiteral("%1"), 1);
    EXPECT_TRUE(shown.filter(question).isEmpty()) << "no question before the cutter test";
}

TEST_F(StatusFramesTest, StatusAndInformationOfAKeyNumberPrinter)
{
    startWithSim("1");
    chooseModel("VX-D200V");
    // Set through the printer thread, the same way the job queue reaches Cmd().
    onPrinterThread([] { Cmd().ProtocolGeneration = 1; }); // as the model change's probe leaves it
    PrinterPanel *panel = window->Printer();
    QTest::mouseClick(panel->btnGetState, Qt::LeftButton);
    QTRY_VERIFY(panel->btnGetState->isEnabled());
    EXPECT_TRUE(panel->REStatus->toPlainText().contains(QStringLiteral("Printer ready")))
        << panel->REStatus->toPlainText().toStdString();

    QTest::mouseClick(panel->btnGetPrinterInfo, Qt::LeftButton);
    QTRY_VERIFY(panel->btnGetPrinterInfo->isEnabled());
    EXPECT_TRUE(panel->edtVersion->text().startsWith(QStringLiteral("V20")))
        << panel->edtVersion->text().toStdString();
    EXPECT_FALSE(panel->edtPrtL->text().isEmpty());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();

    // The status box keeps the conditions read and says them in the language chosen next.
    QComboBox *languages = panel->cbbLanguageList;
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to reach the
    // panel's handler as a user's choice would.
    const auto choose = [languages](const QString &name) {
        const int index = languages->findText(name);
        ASSERT_GE(index, 0) << qPrintable(name);
        languages->setCurrentIndex(index);
        Q_EMIT languages->activated(index);
    };
    choose(QStringLiteral("简体中文"));
    // The box is retranslated from the conditions already read, with no new read.
    const QString chinese = panel->REStatus->toPlainText();
    EXPECT_FALSE(chinese.isEmpty());
    EXPECT_FALSE(chinese.contains(QStringLiteral("Printer ready"))) << qPrintable(chinese);
    choose(QStringLiteral("English"));
    EXPECT_TRUE(panel->REStatus->toPlainText().contains(QStringLiteral("Printer ready")));
}

TEST_F(StatusFramesTest, FailedReadsSaySoAndClearWhatIsNoLongerKnown)
{
    startWithSim("2");
    chooseModel("VX-D320T");
    PrinterPanel *panel = window->Printer();
    QTest::mouseClick(panel->btnGetPrinterInfo, Qt::LeftButton);
    QTRY_VERIFY(panel->btnGetPrinterInfo->isEnabled());
    ASSERT_FALSE(panel->edtVersion->text().isEmpty());

    // A printer that takes the connection and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    usePort(QStringLiteral("NET,127.0.0.1,%1").arg(silent.serverPort()));
    QTest::mouseClick(panel->btnGetState, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(panel->btnGetState->isEnabled(), 60000);
    EXPECT_TRUE(panel->REStatus->toPlainText().contains(Cmd().Texts.ErrReadData))
        << qPrintable(panel->REStatus->toPlainText());
    EXPECT_TRUE(window->JobLine()->StatusLine()->text().startsWith(Cmd().Texts.ErrReadData))
        << qPrintable(window->JobLine()->StatusLine()->text());

    // Clears the job line so the next check sees only this read's message.
    window->JobLine()->ShowText(QString());
    QTest::mouseClick(panel->btnGetPrinterInfo, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(panel->btnGetPrinterInfo->isEnabled(), 60000);
    for (QLineEdit *field : {panel->edtVersion, panel->txtNO, panel->edtCutTimes, panel->edtPrtL})
        EXPECT_TRUE(field->text().isEmpty()) << qPrintable(field->objectName() + QLatin1Char('=') + field->text());
    const QString told = window->JobLine()->StatusLine()->text();
    // The info read may fail at the data read or at the probe, so either message is accepted.
    EXPECT_TRUE(told.startsWith(Cmd().Texts.ErrReadData) || told.startsWith(Cmd().Texts.ProbeNoAnswer))
        << qPrintable(told);

    // Another model: nothing of the last printer stays on screen.
    usePort(sim.netSetting());
    QTest::mouseClick(panel->btnGetPrinterInfo, Qt::LeftButton);
    QTRY_VERIFY(panel->btnGetPrinterInfo->isEnabled());
    ASSERT_FALSE(panel->edtVersion->text().isEmpty());
    // Changing the model empties both the info fields and the status box.
    chooseModel("VX-D100T");
    EXPECT_TRUE(panel->edtVersion->text().isEmpty());
    EXPECT_TRUE(panel->REStatus->toPlainText().isEmpty());
}
