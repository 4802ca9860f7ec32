// The window after a printer fault: a download against a silent printer, a printer
// that refuses the file and a printer that drops the line ends as a failure on the
// job line with the port closed, and the next action (listing the images once the
// printer behaves again) works.
#include "ParamPageFixture.h"

#include "files/DownloadGroup.h"
#include "files/FilesPage.h"
#include "files/StoredFilesColumn.h"
#include "ui/JobBar.h"

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

namespace
{

using vexel::sim::SimFault;

class FaultRecoveryGui : public ParamPageFixture
{
protected:
    void SetUp() override
    {
        ParamPageFixture::SetUp();
        connectTo("VX-I650V", 2);
        if (HasFatalFailure())
            return;
        sim->withPrinter(
            [](vexel::sim::VirtualPrinter &p) { p.storage().store("bitmaps", "logo.bmp", "b"); });
        files = window->findChild<FilesPage *>();
        ASSERT_NE(files, nullptr);
        bar = window->JobLine();
    }
    void waitIdle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
    /// A template of a few packets, chosen in the download group.
    void chooseTemplate()
    {
        const QString path = dir.filePath(S("form.prn"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4 * 1024, 'F'));
        file.close();
        DownloadGroup *group = files->Download();
        group->cmbFileType->setCurrentIndex(group->cmbFileType->findData(int(DownloadGroup::Template)));
        group->txtFilePath->setText(path);
    }

    QTemporaryDir dir;
    FilesPage *files = nullptr;
    JobBar *bar = nullptr;
};

} // namespace

TEST_F(FaultRecoveryGui, AFailedDownloadShowsOnTheJobLineAndTheNextActionWorks)
{
    struct Case {
        const char *name;
        SimFault fault;
    };
    const Case cases[] = {
        {"silence", SimFault::of(SimFault::Mode::NoReply)},
        {"refused", SimFault::of(SimFault::Mode::RefuseFiles)},
        {"disconnect", SimFault::disconnectAfter(2000)},
    };
    chooseTemplate();
    if (HasFatalFailure())
        return;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        bar->ShowText(QString());
        sim->setFault(c.fault);
        files->Download()->btnDLFile->click();
        waitIdle();
        EXPECT_FALSE(bar->StatusLine()->text().isEmpty())
            << "the job line says the download failed; boxes: " << qPrintable(shown.join(S("\n")));
        EXPECT_EQ(files->Download()->btnDLFile->text(), LangText(S("FormDownloadFont_btnDownload")));
        EXPECT_FALSE(printerState().portOpen);
        QTRY_COMPARE(sim->openLinks(), 0);

        sim->setFault(SimFault::none());
        files->Images()->list->clear();
        files->Images()->btnGet->click();
        waitIdle();
        ASSERT_EQ(files->Images()->list->count(), 1) << "the next action works";
        EXPECT_EQ(files->Images()->list->item(0)->text(), S("logo.bmp"));
    }
}
