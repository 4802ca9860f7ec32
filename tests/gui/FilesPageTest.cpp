// The Files page against a virtual printer: opening the page shows the printer's free
// space, the lists show what it stores, a download runs as a printer job whose bar
// moves packet by packet and ends with the list refreshed, Cancel stops it between
// packets with the port closed, a delete leaves the list as the printer reports it,
// and the auto-label switch reaches the printer. The auto-template window names the
// template the printer applies and says what the printer answered.
#include "ParamPageFixture.h"

#include "files/AutoTemplateColumn.h"
#include "files/DownloadGroup.h"
#include "files/FilesPage.h"
#include "files/StorageSpace.h"
#include "files/StoredFilesColumn.h"
#include "files/TfraDownAutoTempFile.h"
#include "ui/JobBar.h"
#include "ui/PagePanel.h"
#include "ui/TfrmSetTool2.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>

namespace
{

// Fixture for the Files page: it connects to a generation-2 model and seeds the virtual printer
// with one bitmap, one template and one auto template. It then finds the page and the job bar that
// the tests below read.
class FilesPageGui : public ParamPageFixture
{
protected:
    void SetUp() override
    {
        ParamPageFixture::SetUp();
        connectTo("VX-I650V", 2); // a text-frame printer with auto templates
        // A fatal failure while connecting leaves the fixture members null, so the rest of SetUp
        // is skipped rather than run against no printer.
        if (HasFatalFailure())
            return;
        // The template and auto-template names carry ".zpl" so that the first test can show the
        // list dropping it while RawNames keeps it.
        sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
            p.storage().store("bitmaps", "logo.bmp", QByteArray(300, 'b'));
            p.storage().store("labels", "ship.zpl.prn", QByteArray("^XA^XZ"));
            p.storage().store("autoform", "auto1.zpl.prn", QByteArray("^XA^XZ"));
        });
        files = window->findChild<FilesPage *>();
        ASSERT_NE(files, nullptr);
        bar = window->JobLine();
    }
    // Polls the window's job queue for up to 60000 ms. A timeout fails the test but returns from
    // this helper only, so the caller carries on.
    void waitIdle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
    // Item texts in display order. An empty list gives an empty QStringList, which the delete test
    // compares against.
    static QStringList rows(const QListWidget *list)
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    /// A template of `size` bytes in a folder of the test's own.
    QString templateFile(const char *name, int size)
    {
        // EXPECT rather than ASSERT because GoogleTest's ASSERT macros need a void function. A
        // failed open is reported and the path is still returned.
        const QString path = dir.filePath(S(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray data(size, '\0');
        // The bytes cycle through the alphabet, so size 30 gives A to Z and then ABCD. The content
        // is not uniform, and the download test checks it byte for byte.
        for (int i = 0; i < size; ++i)
            data[i] = char('A' + i % 26);
        file.write(data);
        return path;
    }
    void chooseTemplate(const QString &path)
    {
        DownloadGroup *group = files->Download();
        // Selects the combo entry whose item data is the Template enum value. The path is then
        // typed straight into the field, so no file dialog is involved.
        group->cmbFileType->setCurrentIndex(group->cmbFileType->findData(int(DownloadGroup::Template)));
        group->txtFilePath->setText(path);
    }
    std::optional<QByteArray> stored(const QByteArray &kind, const QByteArray &name)
    {
        // Yields nullopt when the printer holds no such file, which the delete test's EXPECT_FALSE
        // relies on.
        return sim->withPrinter([&](vexel::sim::VirtualPrinter &p) { return p.storage().file(kind, name); });
    }

    // Each fixture instance gets its own temporary folder, which QTemporaryDir removes when the
    // fixture is destroyed.
    QTemporaryDir dir;
    FilesPage *files = nullptr;
    JobBar *bar = nullptr;
};

} // namespace

TEST_F(FilesPageGui, OpeningThePageShowsTheSpaceAndTheListsShowWhatThePrinterHolds)
{
    // The toolbar click switches to the Files page and starts the job that waitIdle waits for.
    window->ToolbarButton(S("btnT_Files"))->click();
    waitIdle();
    EXPECT_EQ(window->CurrentPage(), static_cast<QWidget *>(window->Page(S("pnlFiles"))));
    // The free count is read from the simulator rather than hard-coded, so the check follows
    // whatever the virtual storage holds after seeding.
    const qint64 free = sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.storage().free(); });
    QString error;
    const QString freeShown = FormatThousands(QString::number(free), error);
    // QString::contains("") is true for any text, so an empty formatted value would let the check
    // below pass vacuously.
    ASSERT_FALSE(freeShown.isEmpty());
    EXPECT_FALSE(files->SpaceLabel()->isHidden());
    EXPECT_TRUE(files->SpaceLabel()->text().contains(freeShown)) << qPrintable(files->SpaceLabel()->text());

    // Waiting after each Get click keeps the three listings one at a time.
    files->Images()->btnGet->click();
    waitIdle();
    files->Templates()->btnGet->click();
    waitIdle();
    files->AutoTemplates()->btnGetAutoTmp->click();
    waitIdle();
    EXPECT_EQ(rows(files->Images()->list), QStringList{S("logo.bmp")});
    // Generation 2 stores templates with the printer language; the list shows them without it.
    EXPECT_EQ(rows(files->Templates()->list), QStringList{S("ship.prn")});
    // RawNames keeps the stored name with the printer language, while the visible row shows
    // "ship.prn".
    EXPECT_EQ(files->Templates()->RawNames(), QStringList{S("ship.zpl.prn")});
    EXPECT_EQ(rows(files->AutoTemplates()->lsbAutoTmp), QStringList{S("auto1.prn")});
    // The switch has not been pressed yet, so it shows the first caption. The delete test shows
    // the second one after the printer turns the switch on.
    EXPECT_EQ(files->AutoTemplates()->btnSwitchAutoform->text(), LangText(S("btnSwitchAutoform1")));
    // Every box the program raised is recorded as "caption|text" in shown. An empty list means
    // none appeared while listing.
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(S("\n")));
}

TEST_F(FilesPageGui, ADownloadMovesTheBarPerPacketAndEndsWithTheNewNameListed)
{
    // 5 * 1024 + 10 = 5130 bytes, which the progress check below counts as six packets.
    const QString path = templateFile("big.prn", 5 * 1024 + 10); // six packets
    chooseTemplate(path);
    QList<int> values;
    // The lambda is tied to bar as its context, so the connection ends if the bar is destroyed
    // before the test does.
    QObject::connect(bar->Progress(), &QProgressBar::valueChanged, bar, [&values](int v) { values << v; });
    files->Download()->btnDLFile->click();
    // Checked right after the click, before waiting: while the job runs, the same button carries
    // the cancel caption and stays enabled.
    EXPECT_EQ(files->Download()->btnDLFile->text(), LangText(S("FormDownloadFont_btnDownloadCancel")));
    EXPECT_TRUE(files->Download()->btnDLFile->isEnabled()) << "the running download can be cancelled";
    waitIdle();
    QTRY_VERIFY(rows(files->Templates()->list).contains(S("big.prn")));

    // Any 0 the bar emits on reset is dropped, so only the per-packet steps 1 to 6 are compared.
    values.removeAll(0);
    EXPECT_EQ(values, (QList<int>{1, 2, 3, 4, 5, 6})) << "one step per acknowledged packet";
    EXPECT_EQ(files->Download()->btnDLFile->text(), LangText(S("FormDownloadFont_btnDownload")));
    // Exactly one box is allowed, the success message, in the caption|text form the presenter
    // records.
    EXPECT_EQ(shown,
              QStringList{LangText(S("_MSG_Title_Message")) + S("|") + LangText(S("_DownloadSuccess"))});
    QFile source(path);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The file lands under "labels" with ".zpl" inserted, and its content must equal the source
    // file exactly.
    EXPECT_EQ(stored("labels", "big.zpl.prn"), std::optional<QByteArray>(source.readAll()));
    EXPECT_FALSE(printerState().portOpen);
}

TEST_F(FilesPageGui, APictureIsSentAsTheOneBitBitmapItBecomesUnderItsBmpName)
{
    // A 120x40 white picture with a 60-pixel black line on row 10, so the conversion has both
    // colours to work with.
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 60; ++x)
        picture.setPixel(x, 10, qRgb(0, 0, 0));
    const QString path = dir.filePath(S("pic.png"));
    ASSERT_TRUE(picture.save(path));
    DownloadGroup *group = files->Download();
    group->cmbFileType->setCurrentIndex(group->cmbFileType->findData(int(DownloadGroup::Image)));
    group->txtFilePath->setText(path);
    // The "2.0" scale explains the expected 240x80 below: 120x40 doubled.
    group->cmbImageTimes->setCurrentText(S("2.0"));
    group->btnDLFile->click();
    waitIdle();
    QTRY_VERIFY(rows(files->Images()->list).contains(S("pic.bmp")));

    // CBT.bmp in the program folder is compared with what the printer stored, so the test checks
    // that the converted file is the one sent.
    QFile converted(folder.program() + S("CBT.bmp"));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    const QByteArray bitmap = converted.readAll();
    EXPECT_EQ(stored("bitmaps", "pic.bmp"), std::optional<QByteArray>(bitmap));
    const QImage sent = QImage::fromData(bitmap, "BMP");
    EXPECT_EQ(sent.size(), QSize(240, 80));
    // A depth of 1 means one bit per pixel, the monochrome bitmap the test name promises.
    EXPECT_EQ(sent.depth(), 1);
}

TEST_F(FilesPageGui, CancelStopsTheDownloadBetweenPacketsWithThePortClosed)
{
    // 400 KiB keeps the job running long enough for the cancel click to land between packets.
    chooseTemplate(templateFile("huge.prn", 400 * 1024));
    files->Download()->btnDLFile->click();
    // Waits until at least two packets have been acknowledged before cancelling.
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar->Progress()->value() >= 2; }, 60000));
    // A second click on the same button acts as cancel, since the button took the cancel caption
    // when the download started.
    files->Download()->btnDLFile->click(); // shows the cancel caption
    waitIdle();
    EXPECT_EQ(bar->StatusLine()->text(), LangText(S("Lang_Job_Cancelled")));
    EXPECT_EQ(files->Download()->btnDLFile->text(), LangText(S("FormDownloadFont_btnDownload")));
    EXPECT_FALSE(printerState().portOpen);
    // The template list must not name the file, and no success box may appear, so a cancelled
    // download leaves no trace on the page.
    EXPECT_FALSE(rows(files->Templates()->list).contains(S("huge.prn")));
    EXPECT_TRUE(shown.isEmpty()) << "no success box: " << qPrintable(shown.join(S("\n")));
}

TEST_F(FilesPageGui, ADeleteLeavesTheListAsThePrinterReportsItAndTheSwitchReachesThePrinter)
{
    files->Images()->btnGet->click();
    waitIdle();
    // Selects row 0, which holds logo.bmp, the only bitmap seeded by the fixture.
    files->Images()->list->setCurrentRow(0);
    files->Images()->btnDeleteCur->click();
    waitIdle();
    // After the delete the list is refreshed from the printer, and the printer's storage no longer
    // holds the file.
    EXPECT_TRUE(rows(files->Images()->list).isEmpty());
    EXPECT_FALSE(stored("bitmaps", "logo.bmp"));
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(S("\n")));

    // Without a selection the page asks for one and sends nothing.
    files->Templates()->btnDeleteCur->click();
    // No waitIdle is needed: nothing is sent. The warning box is the only entry, because shown was
    // checked empty just before.
    EXPECT_EQ(shown, QStringList{LangText(S("_MSG_Title_Warn")) + S("|") + LangText(S("msgSM"))});

    // The click toggles the switch. The caption moves to the second text, and the simulator's
    // "autoform_switch" state becomes "on".
    files->AutoTemplates()->btnSwitchAutoform->click();
    waitIdle();
    EXPECT_EQ(files->AutoTemplates()->btnSwitchAutoform->text(), LangText(S("btnSwitchAutoform2")));
    EXPECT_EQ(
        sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.state().value("autoform_switch"); }),
        std::optional<QByteArray>("on"));
    // An empty status line means the switch job reported no error text.
    EXPECT_TRUE(bar->StatusLine()->text().isEmpty()) << qPrintable(bar->StatusLine()->text());
}

namespace
{

// Fixture for the compact window's auto-template frame. It connects to a model with two seeded
// auto templates and selects that model in the compact window.
class AutoTemplateWindowGui : public ParamPageFixture
{
protected:
    void SetUp() override
    {
        ParamPageFixture::SetUp();
        // This model names the template to apply and confirms the switch with "OK".
        connectTo("VX-I430T", 2);
        if (HasFatalFailure())
            return;
        sim->withPrinter([](vexel::sim::VirtualPrinter &p) {
            p.storage().store("autoform", "a1.prn", QByteArray("^XA^XZ"));
            p.storage().store("autoform", "b2.prn", QByteArray("^XA^XZ"));
        });
        // AsTestWindow builds the compact window over the main window. The model combo must select
        // the connected model, or the frame would speak for another one.
        compact = TfrmSetTool2::AsTestWindow(window.get());
        compact->cmbPrts->setCurrentIndex(compact->cmbPrts->findText(S("VX-I430T")));
        ASSERT_EQ(compact->CurrentModel(), S("VX-I430T"));
        frame = compact->Frame();
    }
    void clickAndWait(QPushButton *button)
    {
        button->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
    // nullopt until the printer has recorded a switch state.
    std::optional<QByteArray> switchState()
    {
        return sim->withPrinter(
            [](vexel::sim::VirtualPrinter &p) { return p.state().value("autoform_switch"); });
    }

    TfrmSetTool2 *compact = nullptr;
    TfraDownAutoTempFile *frame = nullptr;
};

} // namespace

TEST_F(AutoTemplateWindowGui, TheSwitchNamesTheChosenTemplateAndSaysWhatThePrinterAnswered)
{
    clickAndWait(frame->btnGetAutoTmp);
    ASSERT_EQ(frame->lsbAutoTmp->count(), 2);
    // Row 1 holds "b2.prn", the template chosen below. The printer lists the two templates in this
    // order.
    EXPECT_EQ(frame->lsbAutoTmp->item(1)->text(), S("b2.prn"));

    frame->lsbAutoTmp->setCurrentRow(1);
    clickAndWait(frame->btnSwitchAutoform);
    EXPECT_EQ(shown, QStringList{LangText(S("_MSG_Title_Message")) + S("|") +
                                 LangText(S("Lang_Word_AutoTempFileOpenSucc"))});
    EXPECT_EQ(switchState(), std::optional<QByteArray>("on"));
    EXPECT_EQ(frame->btnSwitchAutoform->text(), LangText(S("btnSwitchAutoform2")));

    // Cleared before each step so that each comparison sees only that step's box.
    shown.clear();
    clickAndWait(frame->btnCloseSwitchAutoform);
    EXPECT_EQ(shown, QStringList{LangText(S("_MSG_Title_Message")) + S("|") +
                                 LangText(S("Lang_Word_AutoTempFileCloseSucc"))});
    EXPECT_EQ(switchState(), std::optional<QByteArray>("off"));

    // A template the printer does not hold is refused, and the frame says so.
    shown.clear();
    // The template is removed from the printer while its row stays selected in the unrefreshed
    // list, so the switch request names a template the printer lacks.
    sim->withPrinter([](vexel::sim::VirtualPrinter &p) { p.storage().remove("autoform", "b2.prn"); });
    clickAndWait(frame->btnSwitchAutoform);
    EXPECT_EQ(shown, QStringList{LangText(S("_MSG_Title_Error")) + S("|") +
                                 LangText(S("Lang_Word_AutoTempFileOpenFail"))});
}

TEST_F(AutoTemplateWindowGui, ANameOfMoreThan31CharactersIsRefusedWhenChosen)
{
    // 27 letters plus ".prn" make 31 characters, which is accepted without a box. The next call
    // with 28 letters makes 32, which is refused.
    EXPECT_TRUE(frame->Download()->ChooseFile(S("/tmp/") + QString(27, QLatin1Char('a')) + S(".prn")));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(frame->Download()->ChooseFile(S("/tmp/") + QString(28, QLatin1Char('a')) + S(".prn")));
    // The "%s" in the language text is replaced by 31, the limit shown to the user.
    EXPECT_EQ(shown, QStringList{LangText(S("_MSG_Title_Error")) + S("|") +
                                 LangText(S("Lang_Word_FileNameLenMax")).replace(S("%s"), S("31"))});
}
