// Start-up and shut-down of the process-wide objects: their order, the modes read
// from the command line and the marker files, and the options file.

#include "RecordingDialogs.h"
#include "TempProgramFolder.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "console/TestLog.h"
#include "link/WireSecrets.h"
#include "lang/LangFile.h"
#include "lang/TConstLangV.h"
#include "model/OemClassHouse.h"
#include "model/TKovuVar.h"
#include "protocol/CommandLayer.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

// Each test gets a fresh program folder with the language set and an Option.ini naming the Vexel
// tool and the Vexel_Vexel pair, so start-up finds a known profile unless the test changes the
// files.
class AppContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeLanguages();
        folder.write(QStringLiteral("Option.ini"),
                     QStringLiteral("[Option]\nToolType=Vexel\nOemCo=Vexel_Vexel\n"));
    }

    // Points every folder at the temporary one and puts the program name first, as in argv. It
    // sets system language 1033, records dialogs instead of showing them, leaves the command
    // library unbound, and collects the creation and destruction events.
    AppStartSettings settings(const QStringList &args = {})
    {
        AppStartSettings s;
        s.arguments = QStringList{QStringLiteral("vexel-utility")} + args;
        s.programFolder = folder.program();
        s.debugMarkerFolder = folder.markers();
        s.localAppData = folder.localAppData();
        s.systemLangCode = 1033;
        s.dialogs = &dialogs;
        s.bindCommandLibrary = false;
        s.trace = [this](const QString &e) { events << e; };
        return s;
    }

    TempProgramFolder folder;
    RecordingDialogs dialogs;
    QStringList events;
};

TEST_F(AppContextTest, CreatesInStartOrderAndFreesInShutDownOrder)
{
    {
        AppContext context(settings());
        context.Start();
        EXPECT_EQ(AppContext::Current(), &context);
        EXPECT_NE(GlobalVar(), nullptr);
        EXPECT_NE(KovuVar(), nullptr);
        // Nothing is created twice, which the expected list confirms since each object appears
        // only once with "+".
        context.Start(); // creating what exists does nothing
    }
    // Shut-down is not the mirror of start-up: TKovuVar goes first, TConstVar last, and TOemClass
    // logs no removal, so the list pins both orders exactly.
    const QStringList expected = {
        QStringLiteral("+TGlobalFunc"),    QStringLiteral("+TConstVar"),  QStringLiteral("+TGlobalVar"),
        QStringLiteral("+TConstLangV"),    QStringLiteral("+TOemClass"),  QStringLiteral("+TGlobalCmdsVar"),
        QStringLiteral("+TKovuVar"),       QStringLiteral("-TKovuVar"),   QStringLiteral("-TConstLangV"),
        QStringLiteral("-TGlobalCmdsVar"), QStringLiteral("-TGlobalVar"), QStringLiteral("-TGlobalFunc"),
        QStringLiteral("-TConstVar")};
    EXPECT_EQ(events, expected);
    // Once the context's scope ends, the process-wide accessors are null again.
    EXPECT_EQ(AppContext::Current(), nullptr);
    EXPECT_EQ(GlobalVar(), nullptr);
}

TEST_F(AppContextTest, FactoryModeOnlyAsFirstArgument)
{
    struct Case {
        QStringList args;
        bool factory;
    };
    // Only "-Factory" in the first place counts, and the match is case-sensitive. The
    // virtual-printer option and its value are taken out first, which is why the third case still
    // counts.
    const Case cases[] = {
        {{QStringLiteral("-Factory")}, true},
        {{QStringLiteral("-EN"), QStringLiteral("-Factory")}, false},
        {{QStringLiteral("--virtual-printer"), QStringLiteral("NET,127.0.0.1,9100"),
          QStringLiteral("-Factory")},
         true},
        {{QStringLiteral("-factory")}, false},
    };
    for (const Case &c : cases) {
        AppContext context(settings(c.args));
        context.Start();
        EXPECT_EQ(GlobalVar()->FactoryMode, c.factory) << qPrintable(c.args.join(QLatin1Char(' ')));
        // Factory mode also gives the process-wide command layer ParamZone 0, else 1.
        EXPECT_EQ(Cmd().ParamZone, c.factory ? 0 : 1);
    }
    // Cmd() outlives the contexts, so ParamZone is put back for the tests after this one.
    Cmd().ParamZone = 1;
}

TEST_F(AppContextTest, VirtualPrinterSettingIsTakenOutOfTheArguments)
{
    AppContext context(settings(
        {QStringLiteral("--virtual-printer"), QStringLiteral("NET,127.0.0.1,9100"), QStringLiteral("-CN")}));
    // Args() is filled before Start(), and the option's value is separated out, so "-CN" still
    // selects language 2052.
    EXPECT_EQ(context.Args().virtualPrinter, QStringLiteral("NET,127.0.0.1,9100"));
    context.Start();
    EXPECT_EQ(CurrentLangID(), QStringLiteral("2052"));
}

TEST_F(AppContextTest, DebugMarkerAnsweredCancelKeepsDebugOffWithoutAskingAgain)
{
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    folder.write(QStringLiteral("x20191107083000.txt"), QString());
    dialogs.answer = false;
    AppContext context(settings());
    context.Start();
    // The cancel is remembered: repeated DebugMode() calls do not ask again and stay off.
    EXPECT_EQ(dialogs.topmostAsked, 1);
    EXPECT_TRUE(dialogs.shown.contains(QStringLiteral("Warn|Enter DMode?")));
    EXPECT_FALSE(GlobalVar()->DebugMode());
    EXPECT_FALSE(GlobalVar()->DebugMode());
    EXPECT_EQ(dialogs.topmostAsked, 1);
    EXPECT_FALSE(QFileInfo::exists(GlobalVar()->DebugBaseFolder())) << "no log folder outside debug mode";
}

TEST_F(AppContextTest, DebugMarkerAnsweredOkWritesTheStartLineAndUsesTheDebugLanguage)
{
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    dialogs.answer = true;
    AppContext context(settings());
    context.Start();
    ASSERT_TRUE(GlobalVar()->DebugMode());
    // Debug mode switches to language 2052 although the system language is 1033, and exactly one
    // log file gets the start line.
    EXPECT_EQ(CurrentLangID(), QStringLiteral("2052"));
    const QDir logDir(GlobalVar()->Log().folder());
    const QStringList files = logDir.entryList({QStringLiteral("logfile*.log")});
    ASSERT_EQ(files.size(), 1);
    QFile log(logDir.filePath(files.first()));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("运行时间:")));
}

TEST_F(AppContextTest, TestWindowLogMasksTheSecretsBeingWritten)
{
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    dialogs.answer = true;
    AppContext context(settings());
    context.Start();
    ASSERT_TRUE(GlobalVar()->DebugMode());
    QStringList lines;
    SetTestLogSink([&lines](const QString &line) { lines << line; });
    {
        // The secret is starred only while this scope lives, so the line written after it keeps
        // the value in plain text.
        const WireSecretScope secrets({QByteArrayLiteral("Garden-42")});
        WriteTestLogLine(QStringLiteral("setval \"wlan_key\" \"Garden-42\""));
    }
    WriteTestLogLine(QStringLiteral("Garden-42 outside a write"));
    SetTestLogSink({});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines.at(0).contains(QStringLiteral("Garden-42"))) << qPrintable(lines.at(0));
    EXPECT_TRUE(lines.at(0).contains(SecretStars()));
    EXPECT_TRUE(lines.at(1).contains(QStringLiteral("Garden-42")));
}

TEST_F(AppContextTest, WithoutMarkerAtStartDebugModeFollowsBothFilesAtEachUse)
{
    // Without a marker at start nothing is asked, and DebugMode() is evaluated at each call: it
    // turns on only once both the markers-folder file and the program-folder file exist.
    AppContext context(settings());
    context.Start();
    EXPECT_EQ(dialogs.topmostAsked, 0);
    EXPECT_FALSE(GlobalVar()->DebugMode());
    folder.write(folder.markers() + QStringLiteral("dfile20190807083000.txt"), QString());
    EXPECT_FALSE(GlobalVar()->DebugMode());
    folder.write(QStringLiteral("x20191107083000.txt"), QString());
    EXPECT_TRUE(GlobalVar()->DebugMode());
    EXPECT_EQ(dialogs.topmostAsked, 0);
}

TEST_F(AppContextTest, MissingOptionFileShowsOneBoxPerKeyAndTheNeutralProfile)
{
    QFile::remove(folder.program() + QStringLiteral("Option.ini"));
    AppContext context(settings());
    context.Start();
    const QString text = QStringLiteral("|File ") + folder.program() +
                         QStringLiteral("Option.ini Not File(ERRNO:20191220_152701)");
    // Each of the two keys reports the missing file once, with the same text.
    EXPECT_EQ(dialogs.shown, QStringList({text, text}));
    EXPECT_TRUE(GlobalVar()->ToolType.isEmpty());
    EXPECT_TRUE(GlobalVar()->OemCo.isEmpty());
    const TOemClass *oem = GlobalVar()->Oem();
    // typeid of the dereferenced pointer compares the dynamic type, so any subclass profile would
    // fail here.
    EXPECT_EQ(typeid(*oem), typeid(TOemClass));
}

TEST_F(AppContextTest, OptionFilePairChoosesTheProfileAndUnknownPairsAreQuiet)
{
    {
        // The known pair selects TVexelVexel and creates the brand's user data folder. The unknown
        // OemCo below falls back to the base profile with no dialog.
        AppContext context(settings());
        context.Start();
        EXPECT_NE(dynamic_cast<TVexelVexel *>(GlobalVar()->Oem()), nullptr);
        EXPECT_TRUE(QFileInfo::exists(folder.localAppData() + QStringLiteral("Vexel/UserData")));
    }
    folder.write(QStringLiteral("Option.ini"), QStringLiteral("[Option]\nToolType=Vexel\nOemCo=Nobody\n"));
    AppContext context(settings());
    context.Start();
    const TOemClass *oem = GlobalVar()->Oem();
    EXPECT_EQ(typeid(*oem), typeid(TOemClass));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

} // namespace

TEST_F(AppContextTest, ValueTablesGetTheBrandFolderAndWriteTheSystemParameterDefaults)
{
    AppContext context(settings());
    context.Start();
    ASSERT_NE(KovuVar(), nullptr);
    ASSERT_NE(KovuVar()->SysPm(), nullptr);
    // The value tables take their folder from the chosen brand, and the system parameter file is
    // written with defaults, "0" for the firmware check at run.
    EXPECT_EQ(KovuVar()->ProfileDataFolder(), GlobalVar()->Oem()->ProfileDataFolder);
    EXPECT_TRUE(QFileInfo::exists(KovuVar()->SysPm()->ini().path()));
    EXPECT_EQ(KovuVar()->SysPm()->read(SysPmKey::CheckPrtFwVerWhenRun), QStringLiteral("0"));
}

TEST_F(AppContextTest, TheCommandLayerTakesTheReplyTimingOfTheSystemOptions)
{
    {
        AppContext context(settings());
        context.Start();
        EXPECT_EQ(Cmd().Timing(), ReplyTiming::Compatible) << "the default";
        // The timing is stored in the system options, so the second context reads it at start and
        // Cmd() gets Quick.
        ASSERT_TRUE(KovuVar()->SysPm()->setReplyTiming(ReplyTiming::Quick));
    }
    AppContext context(settings());
    context.Start();
    EXPECT_EQ(Cmd().Timing(), ReplyTiming::Quick);
    Cmd().SetTiming(ReplyTiming::Compatible); // the process-wide layer, as the next test expects it
}
