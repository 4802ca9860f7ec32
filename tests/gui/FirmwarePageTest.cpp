// The firmware page against a virtual printer: each kind of model shows its own
// groups, and an update moves the bar and ends with the printer's new version shown.
#include "ParamPageFixture.h"

#include "firmware/FirmwareImageHeader.h"
#include "firmware/FirmwarePage.h"
#include "firmware/TfraDownFirmware.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

namespace
{

// Helpers for the firmware page: they look up the page, ask whether a named group is shown on it,
// and switch the printer model.
class FirmwarePageGui : public ParamPageFixture
{
protected:
    // Looked up on every call rather than stored, so it finds the page as it is after each model
    // change.
    FirmwarePage *firmwarePage() const { return window->findChild<FirmwarePage *>(); }
    bool shownOnPage(const char *name) const
    {
        auto *box = firmwarePage()->findChild<QGroupBox *>(S(name));
        // isVisibleTo compares visibility against the page, so the answer does not depend on
        // whether the window itself is on screen. A missing box counts as not shown.
        return box && box->isVisibleTo(firmwarePage());
    }
    void chooseModel(const char *model)
    {
        // The model is changed through the printer panel's combo. The wait covers the jobs that
        // the change starts before the groups are checked.
        QComboBox *models = window->Printer()->ComboBox5;
        models->setCurrentIndex(models->findText(S(model)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
};

} // namespace

TEST_F(FirmwarePageGui, EachKindOfModelShowsItsGroups)
{
    connectTo("VX-I400T", 2);
    ASSERT_FALSE(HasFatalFailure());
    FirmwarePage *page = firmwarePage();
    ASSERT_NE(page, nullptr);
    // The groups other frames fill are there with a layout for them.
    ASSERT_NE(page->grpCheckPrtFwVer()->layout(), nullptr);
    ASSERT_NE(page->grpDownScreenFile()->layout(), nullptr);

    // Each row gives a model and which optional parts of the page it should show.
    const struct {
        const char *model;
        bool environment;
        bool screenFiles;
        bool ota;
    } cases[] = {
        {"VX-I400T", true, true, false},   // stream way, boot environment, display files
        {"VX-M400T", false, false, true},  // OTA frame instead of the file line
        {"VX-D200V", false, false, false}, // image-with-header way only
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        chooseModel(c.model);
        EXPECT_TRUE(shownOnPage("grpCheckPrtFwVer"));
        EXPECT_TRUE(shownOnPage("grpDownDFU"));
        EXPECT_EQ(shownOnPage("grpDownloadEnvVar"), c.environment);
        EXPECT_EQ(shownOnPage("grpDownScreenFile"), c.screenFiles);
        EXPECT_FALSE(shownOnPage("grpSwtToTstPgm")); // factory mode only
        // The OTA frame and the file-name field are exclusive: each case expects exactly one of
        // them visible.
        EXPECT_EQ(page->fraDownFirmware->isVisibleTo(page), c.ota);
        EXPECT_EQ(page->txtFileName->isVisibleTo(page), !c.ota);
    }
}

TEST_F(FirmwarePageGui, UpdateMovesTheBarAndShowsTheNewVersion)
{
    connectTo("VX-I400T", 2);
    ASSERT_FALSE(HasFatalFailure());
    // A reboot delay makes the simulated printer restart after the update, so the test waits
    // through a reboot.
    sim->withPrinter([](vexel::sim::VirtualPrinter &p) { p.setRebootDelay(300); });
    FirmwarePage *page = firmwarePage();
    ASSERT_NE(page, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(S("fw.img"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The image is built with version 5.09 and a 40000-byte body. The test then expects that
    // version to be reported after the update.
    out.write(MakeFirmwareImage(S("VX-I400T"), S("5.09"), QByteArray(40000, 'f')));
    out.close();

    page->txtFileName->setText(path);
    // 40076 is 76 more than the 40000-byte body, so the label's size counts more than the body
    // alone.
    EXPECT_TRUE(page->lblImageInfo->text().contains(S("40076"))) << qPrintable(page->lblImageInfo->text());
    QList<int> positions;
    QObject::connect(page->proDFU, &QProgressBar::valueChanged, page,
                     [&positions](int v) { positions << v; });
    page->btnDownload->click();
    // Checked right after the click: while the update runs, the button carries the "msgCC"
    // caption.
    EXPECT_EQ(page->btnDownload->text(), LangText(S("msgCC")));
    // 90 s is longer than the other waits because the job includes the simulated reboot.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 90000));
    // At least three bar values are required, so a jump straight from start to end fails.
    EXPECT_GE(positions.size(), 3) << "the bar moved packet by packet";
    EXPECT_TRUE(page->lblProgressInfo->text().contains(S("5.09")))
        << qPrintable(page->lblProgressInfo->text());
    // The simulator must report the new version, not just the label.
    EXPECT_EQ(sim->value("version"), QByteArray("5.09"));
    EXPECT_EQ(page->btnDownload->text(), LangText(S("msgDFU")));
}
