// The main window: start-up order, the page switch, the layout per language, the
// language switch and the toolbar captions.

#include "GuiFixture.h"

#include "ui/JobBar.h"

#include "ui/MainWindowLayout.h"
#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"
#include "ui/ReplyTimingBox.h"

#include "app/AppContext.h"
#include "lang/LangFile.h"
#include "lang/TConstLangV.h"
#include "lang/TextLists.h"
#include "model/FeatureTable.h"
#include "model/HouseModels.h"
#include "model/TKovuVar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace
{

// The eight toolbar names in row order. The layout test pairs each one with a designed width by
// this position, and it finds the matching picture-row button by changing the "btnT_" prefix to
// "btnT2_".
const QStringList ToolbarNames = {QStringLiteral("btnT_Config"),      QStringLiteral("btnT_Fonts"),
                                  QStringLiteral("btnT_Files"),       QStringLiteral("btnT_Test"),
                                  QStringLiteral("btnT_CT"),          QStringLiteral("btnT_DFU"),
                                  QStringLiteral("btnT_DownFontLib"), QStringLiteral("btnT_System")};

/// A port setting nobody listens on: every open fails at once.
QString deadPortSetting()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("NET,127.0.0.1,") + QString::number(port);
}

// Counts the checked buttons among the eight names. The tests expect this to be exactly 1 at every
// point they check, so the toolbar acts as a single choice.
int pressedCount(TfrmSetTool &w)
{
    int n = 0;
    for (const QString &name : ToolbarNames)
        n += w.ToolbarButton(name)->isChecked() ? 1 : 0;
    return n;
}

using MainWindowTest = GuiFixture;

// The window is reset before the context stops, so its teardown comes first. The expected list has
// seven singletons created in a fixed order before TfrmSetTool. It then has six of them released
// in a different order, ending with TConstVar. No "-TOemClass" or "-TfrmSetTool" entry is
// expected.
TEST_F(MainWindowTest, StartUpCreatesTheSingletonsInOrderBeforeTheWindow)
{
    start();
    window.reset();
    context->Stop();
    EXPECT_EQ(events, QStringList({QStringLiteral("+TGlobalFunc"), QStringLiteral("+TConstVar"),
                                   QStringLiteral("+TGlobalVar"), QStringLiteral("+TConstLangV"),
                                   QStringLiteral("+TOemClass"), QStringLiteral("+TGlobalCmdsVar"),
                                   QStringLiteral("+TKovuVar"), QStringLiteral("+TfrmSetTool"),
                                   QStringLiteral("-TKovuVar"), QStringLiteral("-TConstLangV"),
                                   QStringLiteral("-TGlobalCmdsVar"), QStringLiteral("-TGlobalVar"),
                                   QStringLiteral("-TGlobalFunc"), QStringLiteral("-TConstVar")}));
    // An entry in shown would be a box raised during start-up or shutdown. The join prints every
    // entry if the check fails.
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(QLatin1Char('\n')));
}

// The configuration page is the start page. isVisibleTo(page) checks the label relative to its own
// page, so the check holds for pages that are hidden themselves.
TEST_F(MainWindowTest, EveryPageShowsItsTitleAndTheNotConnectedNotice)
{
    start();
    window->show();
    EXPECT_EQ(window->CurrentPage(), window->Page(QStringLiteral("pnlConfig")));
    for (PagePanel *page : window->Pages()) {
        EXPECT_FALSE(page->Title().isEmpty()) << qPrintable(page->objectName());
        EXPECT_FALSE(page->Connected());
        const auto *notice = page->findChild<QLabel *>(QStringLiteral("lblNotConnected"));
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->text().isEmpty());
        EXPECT_TRUE(notice->isVisibleTo(page));
    }
}

TEST_F(MainWindowTest, OnlyOneToolbarButtonIsEverPressed)
{
    start();
    usePort(deadPortSetting());
    window->show();
    EXPECT_EQ(pressedCount(*window), 1);
    // Walking the list twice means btnT_Config, already pressed at start, is also clicked while
    // another page is current. Every other switch is also done twice.
    for (const QString &name : ToolbarNames + ToolbarNames) {
        QToolButton *button = window->ToolbarButton(name);
        if (button->isHidden())
            continue; // the font-library button is there only for models that take a library
        // With the dead port a page switch may start a port job that keeps the button disabled.
        // QTRY_VERIFY polls until the job lets go.
        QTRY_VERIFY(button->isEnabled()); // a port job of the previous page may still run
        QTest::mouseClick(button, Qt::LeftButton);
        // Checked once right after the click, while a job may still run, and again once Jobs() is
        // idle. The count must be 1 both times.
        EXPECT_EQ(pressedCount(*window), 1) << qPrintable(name);
        QTRY_VERIFY(!window->Jobs().Busy());
        EXPECT_EQ(pressedCount(*window), 1) << qPrintable(name);
        // For btnT_DownFontLib only the single pressed button is required, not that this button is
        // the one pressed.
        if (name != QLatin1String("btnT_DownFontLib")) {
            EXPECT_TRUE(button->isChecked()) << qPrintable(name);
        }
    }
    // The picture row switches exactly as the toolbar does.
    QTest::mouseClick(window->PictureButton(QStringLiteral("btnT2_Test")), Qt::LeftButton);
    // The picture button must check the matching toolbar button and show pnlTest. This proves both
    // rows drive one selection.
    EXPECT_TRUE(window->ToolbarButton(QStringLiteral("btnT_Test"))->isChecked());
    EXPECT_EQ(pressedCount(*window), 1);
    EXPECT_EQ(window->CurrentPage(), window->Page(QStringLiteral("pnlTest")));
}

// The dead port makes the files page's port open fail.
TEST_F(MainWindowTest, FilesPageWithoutPrinterShowsTheOpenPortErrorOnceAndStillTheFiles)
{
    start();
    usePort(deadPortSetting());
    window->show();
    shown.clear();
    QTest::mouseClick(window->ToolbarButton(QStringLiteral("btnT_Files")), Qt::LeftButton);
    // Checked before the event loop runs again, so the waiting panel and the disabled toolbar must
    // be set by the click itself.
    EXPECT_TRUE(window->WaitingPanel()->isVisible());
    EXPECT_FALSE(window->Toolbar()->isEnabled()) << "no second exchange can start";
    QTRY_COMPARE(window->CurrentPage(), window->Page(QStringLiteral("pnlFiles")));
    EXPECT_TRUE(window->Page(QStringLiteral("pnlFiles"))->isVisible());
    EXPECT_FALSE(window->WaitingPanel()->isVisible());
    EXPECT_TRUE(window->Toolbar()->isEnabled());
    // The ASSERT guards shown.first() below. The single entry joins the box title and text with
    // '|'.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), LangText(QStringLiteral("_MSG_Title_Error")) + QLatin1Char('|') +
                                 LangText(QStringLiteral("_Err_OpenPort")));
    EXPECT_FALSE(printerState().portOpen);
}

TEST_F(MainWindowTest, LayoutFollowsTheLanguageWithoutCuttingCaptions)
{
    start();
    window->show();
    for (const QString &lcid : KnownLangIDs()) {
        SCOPED_TRACE(lcid.toStdString());
        // Each language is set, and then the texts are applied again so the layout is redone for
        // it. SCOPED_TRACE names the language in any failure.
        SetCurrentLangID(lcid);
        window->ApplyMainWindowTexts();
        // Exactly one of the toolbar and the picture row is visible, as UsesPictureRow decides.
        const bool pictures = UsesPictureRow(lcid);
        EXPECT_EQ(window->Toolbar()->isVisible(), !pictures);
        EXPECT_EQ(window->PictureRow()->isVisible(), pictures);
        // The vertical stack is the printer panel at PrinterPanelTop, then a 6-pixel gap, then the
        // job line, which ends the window. For example, a printer panel bottom row of 339 puts the
        // job line at y 346.
        EXPECT_EQ(window->Printer()->y(), TfrmSetTool::PrinterPanelTop);
        // The job line sits at the foot, below the printer panel and the pages.
        EXPECT_EQ(window->JobLine()->y(), window->Printer()->geometry().bottom() + 1 + 6);
        EXPECT_EQ(window->height(), window->JobLine()->geometry().bottom() + 1);
        EXPECT_EQ(window->JobLine()->width(), window->width());
        EXPECT_GE(window->width(), TfrmSetTool::DesignClientWidth);
        if (pictures) {
            const QList<int> designed = PictureRowWidths(lcid);
            // left is the x where the next visible button must start. Each button adds its width
            // plus a 1-pixel gap, so buttons 80 and 90 wide sit at x 0 and 81. fullRow also counts
            // hidden buttons, at the larger of designed width and hint, so the minimum width is
            // that of the full row.
            int left = 0;
            int fullRow = 0;
            int i = 0;
            for (const QString &name : ToolbarNames) {
                QToolButton *b = window->PictureButton(
                    QString(name).replace(QStringLiteral("btnT_"), QStringLiteral("btnT2_")));
                if (b->isHidden()) { // not offered for this model: the row closes up, the window keeps its width
                    fullRow += qMax(designed.at(i), b->sizeHint().width()) + 1;
                    ++i;
                    continue;
                }
                EXPECT_EQ(b->x(), left) << qPrintable(b->objectName());
                EXPECT_GE(b->width(), designed.at(i));
                EXPECT_GE(b->width(), b->sizeHint().width()) << "caption cut: " << qPrintable(b->text());
                // A caption that fits its designed width keeps exactly that width. Only a longer
                // caption widens the button to its hint.
                if (b->sizeHint().width() <= designed.at(i)) {
                    EXPECT_EQ(b->width(), designed.at(i)) << qPrintable(b->objectName());
                }
                left += b->width() + 1;
                fullRow += b->width() + 1;
                ++i;
            }
            // rowEnd drops the last gap. When the row is wider than DesignClientWidth, the minimum
            // is rowEnd plus a 6-pixel margin. For example, rowEnd 800 against a design width of
            // 780 gives 806. Otherwise the minimum is the design width.
            const int rowEnd = fullRow - 1;
            const int least =
                rowEnd > TfrmSetTool::DesignClientWidth ? rowEnd + 6 : TfrmSetTool::DesignClientWidth;
            EXPECT_EQ(window->minimumWidth(), least);
            EXPECT_GE(window->width(), least);
        } else {
            for (const QString &name : ToolbarNames) {
                QToolButton *b = window->ToolbarButton(name);
                if (b->isHidden())
                    continue;
                EXPECT_GE(b->width(), b->sizeHint().width()) << "caption cut: " << qPrintable(b->text());
                // mapTo turns the button's right edge into window coordinates, so no toolbar
                // button may reach past the window.
                EXPECT_LE(b->mapTo(window.get(), QPoint(b->width(), 0)).x(), window->width());
            }
        }
        for (QAbstractButton *b : window->Printer()->findChildren<QAbstractButton *>()) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << "caption cut: " << qPrintable(b->text());
        }
        // Every page fills the space from the printer panel's right edge to the window's right
        // edge.
        for (PagePanel *page : window->Pages()) {
            EXPECT_EQ(page->x(), window->Printer()->geometry().right() + 1);
            EXPECT_EQ(page->geometry().right() + 1, window->width());
        }
    }
}

TEST_F(MainWindowTest, LanguageSwitchRecaptionsAndKeepsTheModelBox)
{
    start({QStringLiteral("-EN")});
    window->show();
    QComboBox *models = window->Printer()->ComboBox5;
    ASSERT_GE(models->count(), 3);
    // A non-default model is chosen before the switch, so a rebuilt model box would show up as a
    // changed index or list.
    models->setCurrentIndex(2);
    const QStringList modelsBefore = [models] {
        QStringList l;
        for (int i = 0; i < models->count(); ++i)
            l << models->itemText(i);
        return l;
    }();
    const QString captionBefore = window->windowTitle();
    const QString toolbarBefore = window->ToolbarButton(QStringLiteral("btnT_Config"))->text();

    QComboBox *languages = window->Printer()->cbbLanguageList;
    const int chinese = 0; // the house profile lists simplified Chinese first
    // setCurrentIndex does not emit activated. Emitting it here does what a user's choice in the
    // box would do.
    languages->setCurrentIndex(chinese);
    emit languages->activated(chinese);

    EXPECT_EQ(CurrentLangID(), QStringLiteral("2052"));
    EXPECT_NE(window->windowTitle(), captionBefore);
    EXPECT_NE(window->ToolbarButton(QStringLiteral("btnT_Config"))->text(), toolbarBefore);
    EXPECT_EQ(models->currentIndex(), 2);
    QStringList modelsAfter;
    for (int i = 0; i < models->count(); ++i)
        modelsAfter << models->itemText(i);
    EXPECT_EQ(modelsAfter, modelsBefore);
    EXPECT_EQ(languages->currentIndex(), chinese);
    // The list item reads the language's own name, taken from ConstLangV under "Lang_Word_CN".
    EXPECT_EQ(languages->itemText(chinese), ConstLangV()->LanguageName(QStringLiteral("Lang_Word_CN")));
    EXPECT_TRUE(QFile::exists(folder.program() + QStringLiteral("Utility.ini")));
}

TEST_F(MainWindowTest, TheWindowKeepsTheUsersSizeAcrossLanguageAndModelChanges)
{
    start({QStringLiteral("-EN")});
    window->show();
    // The size is 180 by 90 pixels beyond the minimum, so a layout falling back to its minimum or
    // to what the texts need would show up as a different size.
    const QSize usersSize(window->minimumWidth() + 180, window->minimumHeight() + 90);
    window->resize(usersSize);
    ASSERT_EQ(window->size(), usersSize) << "the user can size the window";
    QComboBox *languages = window->Printer()->cbbLanguageList;
    QComboBox *models = window->Printer()->ComboBox5;
    ASSERT_GE(models->count(), 2);
    const auto chooseLanguage = [languages](int index) {
        languages->setCurrentIndex(index);
        emit languages->activated(index);
    };
    for (int i = 0; i < languages->count(); ++i) {
        chooseLanguage(i);
        SCOPED_TRACE(CurrentLangID().toStdString());
        EXPECT_EQ(window->size(), usersSize);
        // Steps to the next model with wraparound. With 3 models, index 2 goes to 0.
        models->setCurrentIndex((models->currentIndex() + 1) % models->count());
        EXPECT_EQ(window->size(), usersSize);
        // The parts follow the user's size, not the size the texts need.
        EXPECT_EQ(window->JobLine()->geometry().bottom() + 1, usersSize.height());
        EXPECT_EQ(window->Page(QStringLiteral("pnlSystem"))->geometry().right() + 1, usersSize.width());
    }
}

// Each toolbar name's language value is non-empty. The shown caption must equal ToolbarCaption of
// that value and hold no '1'. The picture button shows the same caption trimmed.
TEST_F(MainWindowTest, ToolbarCaptionsLoseTheirFramingOnes)
{
    start();
    for (const QString &name : ToolbarNames) {
        const QString framed = LangText(name);
        EXPECT_FALSE(framed.isEmpty()) << qPrintable(name);
        const QString caption = window->ToolbarButton(name)->text();
        EXPECT_FALSE(caption.contains(QLatin1Char('1'))) << qPrintable(name);
        EXPECT_EQ(caption, ToolbarCaption(framed));
        EXPECT_EQ(
            window->PictureButton(QString(name).replace(QStringLiteral("btnT_"), QStringLiteral("btnT2_")))
                ->text(),
            caption.trimmed());
    }
    // The configuration button's file value keeps blanks inside its ones.
    const QString config = LangText(QStringLiteral("btnT_Config"));
    // The value starts with "1 ", and the toolbar caption keeps that leading blank. The picture
    // row's trimmed text drops it.
    EXPECT_TRUE(config.startsWith(QStringLiteral("1 "))) << qPrintable(config);
    EXPECT_TRUE(window->ToolbarButton(QStringLiteral("btnT_Config"))->text().startsWith(QLatin1Char(' ')));
}

TEST_F(MainWindowTest, ModelBoxStartsWithTheBrandListAndTellsTheFeatureTable)
{
    start();
    QComboBox *models = window->Printer()->ComboBox5;
    EXPECT_EQ(models->count(), HousePrinterList().size()) << "the house profile's list";
    EXPECT_EQ(models->currentIndex(), 0);
    EXPECT_EQ(window->ModelNames().defName, models->itemText(0));
    QStringList changes;
    QObject::connect(
        window.get(), &TfrmSetTool::modelChanged, window.get(),
        [&changes](const QString &def, const QString &bas) { changes << def + QLatin1Char('>') + bas; });
    // With a single model, last would equal the current index and no change would be signalled.
    // That case would fail the ASSERT below.
    const int last = models->count() - 1;
    models->setCurrentIndex(last);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(window->ModelNames().defName, models->itemText(last));
    EXPECT_FALSE(window->ModelNames().basName.isEmpty());
    // After the change, the feature table's current model is the basName part of the pair that
    // modelChanged carried.
    EXPECT_EQ(FTNCurrentModel(), window->ModelNames().basName);
}

TEST_F(MainWindowTest, FactorySwitchOpensTheSerialFieldAndTheDebugQuestionComesOnce)
{
    // A marker file is placed in the markers folder before start. answer 0 makes the fixture
    // answer Cancel to the question.
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    answer = 0; // Cancel
    start({QStringLiteral("-Factory")});
    // Counting the exact "Warn|Enter DMode?" entry shows the question is asked once and not again.
    EXPECT_EQ(shown.count(QStringLiteral("Warn|Enter DMode?")), 1);
    EXPECT_FALSE(window->Printer()->txtNO->isReadOnly());
    EXPECT_EQ(Cmd().ParamZone, 0);
    EXPECT_EQ(CurrentLangID(), QStringLiteral("1033")) << "the system language, not the debug one";
    // The window goes first, then the context is stopped and released. A plain start with
    // ParamZone set to 1 beforehand must make the serial field read-only again.
    window.reset();
    context->Stop();
    context.reset();
    Cmd().ParamZone = 1;
    shown.clear();
    start();
    EXPECT_TRUE(window->Printer()->txtNO->isReadOnly());
}

TEST_F(MainWindowTest, ReplyTimingChoiceIsKeptShownAndReachesTheCommandLayer)
{
    start();
    auto *quick = window->findChild<QRadioButton *>(QStringLiteral("rdoTimingQuick"));
    auto *compatible = window->findChild<QRadioButton *>(QStringLiteral("rdoTimingCompatible"));
    ASSERT_TRUE(quick && compatible);
    EXPECT_TRUE(compatible->isChecked()) << "compatible unless chosen";
    QLabel *mode = window->JobLine()->ModeLabel();
    EXPECT_EQ(mode->text(), QStringLiteral("Fixed pauses"));

    quick->click();
    printerState();
    EXPECT_EQ(Cmd().Timing(), ReplyTiming::Quick);
    EXPECT_EQ(mode->text(), QStringLiteral("Quick replies"));

    // The next start takes the stored choice.
    window.reset();
    context->Stop();
    context.reset();
    // The in-memory timing is set back to Compatible before the restart. Reading Quick afterwards
    // shows the value came from the stored settings.
    Cmd().SetTiming(ReplyTiming::Compatible);
    start();
    EXPECT_EQ(Cmd().Timing(), ReplyTiming::Quick);
    EXPECT_TRUE(window->findChild<QRadioButton *>(QStringLiteral("rdoTimingQuick"))->isChecked());
    EXPECT_EQ(window->JobLine()->ModeLabel()->text(), QStringLiteral("Quick replies"));
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenSaysSoOnTheJobLine)
{
    start();
    const QString sysPm = KovuVar()->SysPm()->ini().path();
    QFile::remove(sysPm);
    // A folder at the settings file's path makes the save triggered by the click below fail.
    ASSERT_TRUE(QDir().mkpath(sysPm)); // a folder in the way of the next save
    window->findChild<QRadioButton *>(QStringLiteral("rdoTimingQuick"))->click();
    const QString expected = LangText(QStringLiteral("Lang_Settings_NotWritten")).arg(sysPm);
    // Rejects a result that still begins with the key's "Lang_" prefix.
    EXPECT_FALSE(expected.startsWith(QStringLiteral("Lang_"))) << "a text of the language files";
    QLabel *status = window->JobLine()->StatusLine();
    // The status text may appear after the click returns. qWaitFor polls for up to 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return status->text() == expected; }, 5000))
        << qPrintable(status->text());
    // Removes the blocking folder so later tests are not affected by it.
    QDir(sysPm).removeRecursively();
}

} // namespace
