// The font-library window against the virtual printer: opened by the toolbar button
// shown for the model, it sends the chosen library with the bar moving, keeps the page
// locked while it runs and ends with the result in its label.
#include "ParamPageFixture.h"

#include "firmware/FontLibFrame.h"
#include "firmware/FontLibHook.h"
#include "lang/LangFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace
{

// Adds nothing to ParamPageFixture. The test connects to its model itself.
class FontLibWindowTest : public ParamPageFixture
{
};

} // namespace

TEST_F(FontLibWindowTest, SendsTheLibraryWithProgressAndEndsWithTheResult)
{
    connectTo("VX-I400T", 2);
    if (HasFatalFailure())
        return;
    window->ToolbarButton(S("btnT_DownFontLib"))->click();
    TfraDownFontLib *frame = nullptr;
    // The frame is assigned inside the condition, so the polling loop ends holding the window that
    // the toolbar click opened.
    QTRY_VERIFY((frame = OpenFontLibFrame(window.get())) != nullptr);

    QTemporaryDir dir;
    const QString path = dir.filePath(S("song.prtf"));
    // 3 * 4096 + 10 = 12298 bytes, which the test counts as four packet steps. The bytes i*7 are
    // truncated to char, so the content varies.
    QByteArray data(3 * 4096 + 10, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();
    QString filter;
    // Replaces the file dialog: it records the filter the frame asks with and returns the test
    // file.
    frame->ChooseFile = [&](const QString &asked) {
        filter = asked;
        return path;
    };
    frame->btnSF->click();
    EXPECT_EQ(frame->txtFileName->text(), path);
    EXPECT_TRUE(filter.startsWith(S("prtf file(*.prtf)"))) << filter.toStdString();

    QList<int> positions;
    QObject::connect(frame->proA, &QProgressBar::valueChanged, frame, [&](int v) { positions << v; });
    // The spy counts downloadEnded emissions. Its first argument is read below as the success
    // flag.
    QSignalSpy ended(frame, &TfraDownFontLib::downloadEnded);
    frame->btnDownload->click();
    EXPECT_TRUE(frame->Running());
    EXPECT_EQ(frame->btnDownload->text(), LangText(S("msgCC")));
    // While the library is being sent, the frame reports Running, the button shows the cancel
    // caption, and the main toolbar is disabled.
    EXPECT_FALSE(window->Toolbar()->isEnabled()) << "the page is locked while the library goes";
    QTRY_COMPARE(ended.size(), 1);
    // On failure, the frame's progress label is printed to say why.
    EXPECT_TRUE(ended.first().first().toBool()) << frame->lblProgressInfo->text().toStdString();
    EXPECT_EQ(positions.last(), 4) << "one step per packet";
    EXPECT_EQ(frame->lblProgressInfo->text(), LangText(S("Lang_Word_Download")) + S(" ") +
                                                  LangText(S("Lang_Word_Success")) +
                                                  LangText(S("Lang_Word_Exclamation")));
    EXPECT_EQ(frame->btnDownload->text(), LangText(S("msgDL")));
    EXPECT_TRUE(window->Toolbar()->isEnabled());
    // The simulator's stored library must equal the bytes written to the file, one for one.
    EXPECT_EQ(sim->withPrinter([](vexel::sim::VirtualPrinter &p) { return p.fontLib().library(); }), data);
}
