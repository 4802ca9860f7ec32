// The printer panel's status and information groups and the function-test page,
// driven against the virtual printer.
#include "GuiFixture.h"
#include "SimProcess.h"

#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

class StatusFramesTest : public GuiFixture
{
protected:
    void startWithSim(const char *generation)
    {
        record = recordDir.filePath(QStringLiteral("frames.hex"));
        ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--generation"),
                               QString::fromLatin1(generation), QStringLiteral("--record"), record,
                               QStringLiteral("--quiet")}));
        start({QStringLiteral("-EN")});
        usePort(sim.netSetting());
    }
    void chooseModel(const char *model)
    {
        window->Printer()->ComboBox5->setCurrentText(QString::fromLatin1(model));
        QTRY_VERIFY(!window->Jobs().Busy());
        usePort(sim.netSetting());
    }
    QByteArray frames() const
    {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QPushButton *testButton(const char *name) const
    {
        return window->Page(QStringLiteral("pnlTest"))->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    QTemporaryDir recordDir;
    QString record;
    SimProcess sim;
};

QByteArray frameHex(const char *verbAndOperands)
{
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
    QTRY_VERIFY(frames().contains(frameHex("do \"cutter_test\"")));
    QTRY_VERIFY(!window->Jobs().Busy());
    EXPECT_FALSE(printerState().portOpen);

    chooseModel("VX-D100T");
    EXPECT_TRUE(testButton("Button6")->isHidden());
    // Hidden buttons leave no gap: the visible ones fill the cells in order.
    QList<QPoint> places;
    for (QPushButton *b : window->Page(QStringLiteral("pnlTest"))->findChildren<QPushButton *>()) {
        if (!b->isHidden())
            places.append(b->pos());
    }
    std::sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    for (int n = 0; n < places.size(); ++n)
        EXPECT_EQ(places.at(n).y(), (n / 2) * (30 + 14) + 17) << n;
}

TEST_F(StatusFramesTest, StatusAndInformationOfAKeyNumberPrinter)
{
    startWithSim("1");
    chooseModel("VX-D200V");
    onPrinterThread([] { Cmd().ProtocolGeneration = 1; }); // as the model change's probe leaves it
    PrinterPanel *panel = window->Printer();
    QTest::mouseClick(panel->btnGetState, Qt::LeftButton);
    QTRY_VERIFY(panel->btnGetState->isEnabled());
    EXPECT_TRUE(panel->REStatus->toPlainText().contains(QStringLiteral("Printer ready")))
        << panel->REStatus->toPlainText().toStdString();

    QTest::mouseClick(panel->btnGetPrinterInfo, Qt::LeftButton);
    QTRY_VERIFY(panel->btnGetPrinterInfo->isEnabled());
    EXPECT_TRUE(panel->edtVersion->text().startsWith(QStringLiteral("V20"))) << panel->edtVersion->text().toStdString();
    EXPECT_FALSE(panel->edtPrtL->text().isEmpty());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}
