// The Fonts page against the virtual printer: a font downloaded as a job with its bar
// moving, stored under the prefix of the chosen storage whatever the entry's caption,
// listed, printed on a test label and deleted; the key dialog's cancel puts nothing
// between the packets.
#include "ParamPageFixture.h"

#include "fonts/FontDialogs.h"
#include "fonts/TfraDownFonts.h"
#include "fonts/TfraDownPaperRollKey.h"
#include "ui/PagePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace
{

// Fixture for the Fonts page of a generation-2 model. It finds the fonts frame and writes test
// files whose content is kept for comparison.
class FontsPageTest : public ParamPageFixture
{
protected:
    void SetUp() override
    {
        ParamPageFixture::SetUp();
        connectTo("VX-I400T", 2);
        if (HasFatalFailure())
            return;
        fonts = window->Page(S("pnlFont"))->findChild<TfraDownFonts *>();
        ASSERT_NE(fonts, nullptr);
    }
    // Also keeps the content in data, so stored() results can be compared with it. Each call
    // overwrites data from the previous file.
    QString file(const char *name, int size)
    {
        const QString path = dir.filePath(S(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        data = QByteArray(size, '\0');
        // The bytes i*13 are truncated to char, so the file is not uniform and a byte-for-byte
        // comparison means something.
        for (int i = 0; i < size; ++i)
            data[i] = char(i * 13);
        out.write(data);
        return path;
    }
    std::optional<QByteArray> stored(const char *name)
    {
        return sim->withPrinter(
            [name](vexel::sim::VirtualPrinter &p) { return p.storage().file("fonts", name); });
    }

    TfraDownFonts *fonts = nullptr;
    QTemporaryDir dir;
    QByteArray data;
};

} // namespace

TEST_F(FontsPageTest, DownloadListTestLabelAndDelete)
{
    const QString path = file("song.ttf", 2500);
    // A stub for the file dialog that always returns the test file.
    fonts->ChooseFile = [path](const QString &) { return path; };
    fonts->Button2->click();
    QTRY_COMPARE(fonts->txtFilePath_F->text(), path);
    EXPECT_TRUE(fonts->lblSpace_Font->isVisible() || !fonts->lblSpace_Font->text().isEmpty());

    // The first storage, its caption changed as a language switch would: the prefix
    // comes from the entry's storage, not from its text.
    onPrinterThread([] { Cmd().ProtocolGeneration = 2; });
    ASSERT_EQ(fonts->cmbFontID->count(), 2);
    fonts->cmbFontID->setCurrentIndex(0);
    // The caption is changed after the storage was chosen. The stored name "R_song.ttf" below
    // shows the prefix still comes from the storage.
    fonts->cmbFontID->setItemText(0, S("Speicher E"));
    QList<int> positions;
    QObject::connect(fonts->proDLFont, &QProgressBar::valueChanged, fonts, [&](int v) { positions << v; });
    fonts->btnDLFont->click();
    EXPECT_TRUE(fonts->Downloading());
    QTRY_VERIFY(!fonts->Downloading());
    // 2500 bytes end at step 3, one step per packet.
    EXPECT_EQ(positions.last(), 3) << "one step per packet";
    EXPECT_EQ(stored("R_song.ttf"), data);
    QTRY_COMPARE(fonts->lvFonts->topLevelItemCount(), 1);
    // Column 1 lists the font without the storage prefix.
    EXPECT_EQ(fonts->lvFonts->topLevelItem(0)->text(1), S("song.ttf"));
    EXPECT_TRUE(shown.join(S("\n")).contains(LangText(S("_DownloadSuccess"))));

    fonts->lvFonts->setCurrentItem(fonts->lvFonts->topLevelItem(0));
    ASSERT_TRUE(fonts->btnTestFont->isEnabled());
    fonts->rtTestText->setText(S("Hi^XZ"));
    // Selects the second character-set entry. The label below carries ^CI28.
    fonts->cmbCharSet->setCurrentIndex(1);
    fonts->btnTestFont->click();
    const auto labels = [this] {
        return sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.labels(); });
    };
    QTRY_COMPARE(labels().size(), 1);
    // Under ^FH, the caret typed in "Hi^XZ" is sent as _5E (ASCII 0x5E), so the typed ^XZ cannot
    // end the format early.
    EXPECT_EQ(labels().first(), QByteArray("^XA\r\n^CI28\r\n^A@N,50,50,R:song.ttf\r\n^FO100,100\r\n"
                                           "^FH^FDHi_5EXZ^FS\r\n^XZ"));

    // The recorded presenter returns answer for each box, so 1 is the reply to the delete
    // confirmation.
    answer = 1;
    fonts->btnDeleteCurFont->click();
    QTRY_COMPARE(fonts->lvFonts->topLevelItemCount(), 0);
    EXPECT_FALSE(stored("R_song.ttf"));
}

TEST_F(FontsPageTest, CancellingAKeyDownloadSendsNothingBetweenItsPackets)
{
    // The host gives the key dialog the window's job queue and the recording dialogs, so its
    // download runs and reports like the page's.
    FontsFrameHost host;
    host.jobs = &window->Jobs();
    host.dialogs = &dialogs;
    TfrmDownPaperRollKey dialog(host, 3, window.get());
    TfraDownPaperRollKey *frame = dialog.Frame();
    // 300 KiB keeps the key download long enough to cancel it midway.
    const QString path = file("ribbon.pub", 300 * 1024);
    frame->ChooseFile = [path](const QString &) { return path; };
    frame->Button2->click();
    QTRY_COMPARE(frame->txtFilePath_F->text(), path);
    // Records are cleared so that only frames from this download are inspected.
    sim->withPrinter([](vexel::sim::VirtualPrinter &p) { p.clearRecords(); });

    frame->btnDLFont->click();
    QTRY_VERIFY(frame->proDLFont->value() >= 2);
    frame->btnDLFont->click(); // the cancel caption
    QTRY_VERIFY(!frame->Downloading());
    EXPECT_EQ(frame->btnDLFont->text(), LangText(S("FormDownloadFont_btnDownload")));

    const QList<QByteArray> frames =
        sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.recordedFrames(); });
    qsizetype announced = -1;
    // Keeps the index of the last frame mentioning the key download. Frames after it are the
    // packets sent for that download.
    for (qsizetype i = 0; i < frames.size(); ++i)
        if (frames.at(i).contains("rfid_limit_key_download"))
            announced = i;
    ASSERT_GE(announced, 0);
    const QList<QByteArray> packets = frames.mid(announced + 1);
    ASSERT_FALSE(packets.isEmpty());
    // Fewer than 300 frames after the announcement shows that the cancel stopped the transfer
    // early.
    EXPECT_LT(packets.size(), 300) << "stopped before the end";
    for (const QByteArray &frame : packets)
        EXPECT_TRUE(frame.startsWith("\xDD\xCC\xBB\xAA")) << frame.left(40).toStdString();
    EXPECT_FALSE(printerState().portOpen);
}
