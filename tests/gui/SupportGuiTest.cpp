// What the window gives a user when something went wrong: the "+" menus' "Save support
// bundle..." item (the main window's and the compact window's) writes one archive
// holding the summary, the flight recorder and the settings; a port that does not open
// is explained on the job line in words a user can act on.
#include "ParamPageFixture.h"

#include "files/FilesPage.h"
#include "files/StoredFilesColumn.h"
#include "params/MoreMenu.h"
#include "tools/SupportBundleItem.h"
#include "ui/JobBar.h"
#include "ui/TfrmSetTool2.h"

#include "link/FlightRecorder.h"
#include "link/TransportConfig.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

class SupportGui : public ParamPageFixture
{
protected:
    void SetUp() override
    {
        ParamPageFixture::SetUp();
        StartFlightRecorder({dir.filePath(S("recorder"))});
        connectTo("VX-I650V", 2);
    }
    void TearDown() override
    {
        ParamPageFixture::TearDown();
        StopFlightRecorder();
        ResetTransportConfig();
    }
    void waitIdle()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->Jobs().Busy(); }, 60000));
    }
    /// The archive's entry names, and everything in it as one text.
    static std::pair<QStringList, QByteArray> unpack(const QString &bundle)
    {
        QProcess list;
        list.start(S("tar"), {S("-tzf"), bundle});
        EXPECT_TRUE(list.waitForFinished(30000));
        EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().constData();
        QProcess all;
        all.start(S("tar"), {S("-xzOf"), bundle});
        EXPECT_TRUE(all.waitForFinished(30000));
        return {QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                all.readAllStandardOutput()};
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SupportGui, EachWindowsBundleItemWritesTheArchiveWithTheNamedFiles)
{
    if (HasFatalFailure())
        return;
    readPage(); // exchanges for the recorder to hold
    if (HasFatalFailure())
        return;
    TfrmSetTool2 *compact = TfrmSetTool2::AsTestWindow(window.get());
    struct Case {
        const char *window;
        QMenu *menu;
        JobBar *jobLine;
        const char *model; // the summary's model line; null: not checked
    };
    const Case cases[] = {
        {"main window", MoreMenu(window.get()), window->JobLine(), "model: VX-I650V"},
        {"compact window", compact->PMenuMain, compact->JobLine(), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(c.menu, nullptr);
        auto *item = c.menu->findChild<SupportBundleItem *>();
        ASSERT_NE(item, nullptr) << "the + menu has the item";
        EXPECT_TRUE(c.menu->actions().contains(item->Action()));
        const QString bundle = dir.filePath(S("bundle-%1.tar.gz").arg(QLatin1String(c.window).left(4)));
        item->askPath = [bundle] { return bundle; }; // the save dialog's answer
        item->Action()->trigger();
        waitIdle();
        ASSERT_TRUE(QFileInfo::exists(bundle)) << qPrintable(c.jobLine->StatusLine()->text());
        EXPECT_TRUE(c.jobLine->StatusLine()->text().contains(bundle)) << "the job line says where";

        const auto [names, everything] = unpack(bundle);
        for (const char *name : {"vexel-support/summary.txt", "vexel-support/recorder/FlightRecorder.log"})
            EXPECT_TRUE(names.contains(S(name))) << name << " in " << qPrintable(names.join(S(" ")));
        EXPECT_FALSE(names.filter(QRegularExpression(S("^vexel-support/settings/.+\\.ini$"))).isEmpty())
            << qPrintable(names.join(S(" ")));
        EXPECT_TRUE(everything.contains("port: NET,127.0.0.1," + QByteArray::number(sim->tcpPort())));
        if (c.model) {
            EXPECT_TRUE(everything.contains(c.model));
        }
        EXPECT_TRUE(everything.contains("getval")) << "the recorder holds the read's frames";
    }
}

TEST_F(SupportGui, APortThatDoesNotOpenIsExplainedOnTheJobLine)
{
    if (HasFatalFailure())
        return;
    // A serial port whose device node is missing: the printer was unplugged.
    const QString missing = dir.filePath(S("ttyVX7"));
    const QString setting = S("COM7,9600,n,8,1,n");
    TransportConfig config = CurrentTransportConfig();
    config.comDevices[7] = missing;
    SetTransportConfig(config);
    usePort(setting);
    auto *files = window->findChild<FilesPage *>();
    ASSERT_NE(files, nullptr);
    struct Case {
        const char *action;
        QPushButton *button;
    };
    const Case cases[] = {
        {"parameter read", page->btnGet},
        {"stored images list", files->Images()->btnGet},
    };
    const QString expected = LangText(S("Lang_Doctor_NoDevice")).arg(setting, missing);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        window->JobLine()->ShowText(QString());
        c.button->click();
        waitIdle();
        const QString line = window->JobLine()->StatusLine()->text();
        EXPECT_TRUE(line.contains(expected))
            << "job line: " << qPrintable(line) << "\nwanted: " << qPrintable(expected);
        EXPECT_FALSE(printerState().portOpen);
    }
}
