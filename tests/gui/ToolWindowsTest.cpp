// The accessory tool windows in the running program: the clock window against the
// virtual printer, the system options across a restart of the program, and the about
// window's brand texts and home-page link.
#include "GuiFixture.h"
#include "SimProcess.h"

#include "app/AppContext.h"
#include "model/TKovuVar.h"
#include "model/ValueListCatalog.h"
#include "params/ParamPageWidget.h"
#include "tools/HelpManual.h"
#include "tools/TfrmAbout.h"
#include "tools/TfrmSysPara.h"
#include "tools/Tfrm_RTC.h"
#include "ui/PrinterPanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ToolWindowsTest : public GuiFixture
{
protected:
    // Unlike the status tests this does not set the port again, so tests that need the simulator
    // call usePort after it.
    void chooseModel(const char *model)
    {
        window->Printer()->ComboBox5->setCurrentText(QString::fromLatin1(model));
        QTRY_VERIFY(!window->Jobs().Busy());
    }
    // Clicks the named button and finds the window it opened among the main window's children.
    // Returns null, with a failure recorded, when the button is missing, and null when no such
    // child exists after the click.
    template <typename Window> Window *opened(const char *button)
    {
        auto *b = window->findChild<QPushButton *>(QString::fromLatin1(button));
        EXPECT_NE(b, nullptr) << button;
        if (!b)
            return nullptr;
        b->click();
        return window->findChild<Window *>();
    }
    // Collects the entries of the "cmbProtocol" value list as they are built from the current
    // lists.
    QStringList printerLanguages()
    {
        QStringList list;
        BuildValueListByCombo(KovuVar()->Lists, QStringLiteral("cmbProtocol"), &list);
        return list;
    }
};

// Keeps only error boxes, and only their text; the title is dropped.
class RecordingBoxes : public UserMessages
{
public:
    QStringList texts;
    void ShowErrorBox(const QString &, const QString &text) override { texts.append(text); }
};

bool offersAuto(const QStringList &list)
{
    // True when any entry contains "AUTO".
    return std::any_of(list.begin(), list.end(),
                       [](const QString &e) { return e.contains(QLatin1String("AUTO")); });
}

} // namespace

TEST_F(ToolWindowsTest, ClockWindowSetsAndReadsThePrintersClockInTheComputersZone)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("frames.hex"));
    SimProcess sim;
    ASSERT_TRUE(sim.start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                           QStringLiteral("--model"), QStringLiteral("VX-I830R"), QStringLiteral("--record"),
                           record, QStringLiteral("--quiet")}));
    start();
    chooseModel("VX-I830R");
    usePort(sim.netSetting());

    auto *params = window->findChild<ParamPageWidget *>();
    ASSERT_NE(params, nullptr);
    params->btnRTC->click();
    auto *rtc = window->findChild<Tfrm_RTC *>();
    ASSERT_NE(rtc, nullptr);
    // A fixed offset of 8 * 3600 = 28800 seconds east of UTC makes the sent values independent of
    // the machine running the test.
    rtc->zone = QTimeZone(8 * 3600);
    const QList<QLineEdit *> edits{rtc->txtYear, rtc->txtMonth,  rtc->txtDate,
                                   rtc->txtHour, rtc->txtMinute, rtc->txtSecond};
    const char *entered[] = {"2024", "01", "01", "08", "00", "00"};
    // The six fields are filled in the same order as edits: year, month, date, hour, minute,
    // second.
    for (int i = 0; i < 6; ++i)
        edits.at(i)->setText(QString::fromLatin1(entered[i]));
    rtc->btnSetup->click();
    // The set runs as a job, so the test waits up to 30 seconds for its result box.
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 30000);
    EXPECT_TRUE(shown.last().contains(LangText(QStringLiteral("Lang_Word_Success"))))
        << shown.last().toStdString();
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray frames = file.readAll();
    // This printer keeps UTC beside the computer's bias: 08:00 eight hours east is 00:00.
    EXPECT_TRUE(frames.contains(QByteArray("\x1b\x1c& V1 setval \"hour\" \"0\"\r\n").toHex()));
    // -480 is minus eight hours given in minutes (8 * 60).
    EXPECT_TRUE(frames.contains(QByteArray("\x1b\x1c& V1 setval \"time_zone\" \"-480\"\r\n").toHex()));

    // Emptied first, so the values seen afterwards can only come from the read.
    for (QLineEdit *e : edits)
        e->clear();
    rtc->btnGet->click();
    QTRY_VERIFY_WITH_TIMEOUT(!rtc->txtSecond->text().isEmpty(), 30000);
    EXPECT_EQ(rtc->txtYear->text(), QStringLiteral("2024"));
    EXPECT_EQ(rtc->txtDate->text(), QStringLiteral("01"));
    // The printer returns 00:00 UTC, and adding the +8 hour zone gives 08 again.
    EXPECT_EQ(rtc->txtHour->text(), QStringLiteral("08")) << "shown in the computer's zone again";

    // An impossible date is refused in the window; nothing goes out.
    const qint64 sent = file.size();
    rtc->txtMonth->setText(QStringLiteral("13"));
    rtc->btnSetup->click();
    EXPECT_TRUE(shown.last().contains(LangText(QStringLiteral("Lang_All_00210007_11"))));
    QTRY_VERIFY(!window->Jobs().Busy());
    EXPECT_EQ(QFile(record).size(), sent);
}

TEST_F(ToolWindowsTest, SystemOptionsSurviveARestartAndGovernThePrinterLanguageList)
{
    start();
    chooseModel("VX-I430T");
    ASSERT_FALSE(offersAuto(printerLanguages())) << "the automatic language waits for the user's choice";

    auto *options = opened<TfrmSysPara>("btnSysPara");
    ASSERT_NE(options, nullptr);
    QComboBox *autoLanguage = options->combos.value(QStringLiteral("auto-language"));
    ASSERT_NE(autoLanguage, nullptr);
    autoLanguage->setCurrentIndex(autoLanguage->findData(QStringLiteral("1")));
    QComboBox *atStart = options->combos.value(QStringLiteral("check-firmware-at-start"));
    atStart->setCurrentIndex(atStart->findData(QStringLiteral("1")));
    shown.clear();
    // Saving shows exactly one box, whose text ends with the "msgSSC" text.
    options->btnOkClick();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().endsWith(LangText(QStringLiteral("msgSSC"))));
    EXPECT_TRUE(offersAuto(printerLanguages())) << "the stored choice is the one the list reads";

    // A new run of the program finds both choices where it left them.
    window.reset();
    context->Stop();
    context.reset();
    start();
    chooseModel("VX-I430T");
    EXPECT_TRUE(offersAuto(printerLanguages()));
    options = opened<TfrmSysPara>("btnSysPara");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->combos.value(QStringLiteral("auto-language"))->currentData().toString(),
              QStringLiteral("1"));
    EXPECT_EQ(options->combos.value(QStringLiteral("check-firmware-at-start"))->currentData().toString(),
              QStringLiteral("1"));
}

TEST_F(ToolWindowsTest, AboutShowsTheBrandTextsAndOpensOnlyAWebAddress)
{
    start();
    auto *about = opened<TfrmAbout>("btnAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->lblUnit->text(), QStringLiteral("Vexel Utility For Label"));
    EXPECT_TRUE(about->lblVersion->text().endsWith(QStringLiteral("V1.0.0.26")));
    EXPECT_EQ(about->lblWS1->text(), LangText(QStringLiteral("FormAbout_lblWS1")));

    QList<QUrl> opened;
    about->openUrl = [&opened](const QUrl &url) {
        opened.append(url);
        return true;
    };
    // The label's own text is accepted and passed to openUrl.
    EXPECT_TRUE(about->lblWS1Click());
    // Each of these is rejected without calling openUrl, which the count of one opened address
    // then proves.
    for (const char *address :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "http://"}) {
        about->lblWS1->setText(QString::fromLatin1(address));
        EXPECT_FALSE(about->lblWS1Click()) << address;
    }
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().scheme(), QStringLiteral("https"));
}

TEST(HelpManualTest, AMissingManualSaysSoAndAPresentOneGoesToTheBrowser)
{
    QTemporaryDir program;
    RecordingBoxes boxes;
    QList<QUrl> opened;
    auto open = [&opened](const QUrl &url) {
        opened.append(url);
        return true;
    };
    // An empty program folder has no manual: one error box names index.html and nothing is opened.
    EXPECT_FALSE(OpenHelpManual(program.path(), &boxes, open));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.first().contains(QStringLiteral("index.html")));
    EXPECT_TRUE(opened.isEmpty());

    // An empty file at HelpManualPath is enough for the manual to count as present.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help/manual")));
    QFile manual(HelpManualPath(program.path()));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    EXPECT_TRUE(OpenHelpManual(program.path(), &boxes, open));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(HelpManualPath(program.path())));

    // No browser took it: that is said too.
    EXPECT_FALSE(OpenHelpManual(program.path(), &boxes, [](const QUrl &) { return false; }));
    // A failed open adds a second error box to the first.
    EXPECT_EQ(boxes.texts.size(), 2);
}
