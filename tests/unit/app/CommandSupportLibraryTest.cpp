// The binding to the command support library against the built module: loading, the
// start-up handshake, brand switches and the model name map, and what happens when
// the library or one of its entry points is missing.
#include "ProgramFolder.h"
#include "protocol/CommandSupportLibrary.h"

#include <QFileInfo>

namespace {

const QString PermissionsIni = QStringLiteral("PrtCommandsDll.ini");
const QString NameMapIni = QStringLiteral("PrtNameMap.ini");

CmdsStartSettings SomeSettings()
{
    return {false, QStringLiteral("/tmp"), QStringLiteral("logfile.log"), QStringLiteral("Vexel"), QStringLiteral("01")};
}

} // namespace

TEST(CommandSupportLibrary, BuiltModuleLoadsGetsReadyAndShipsEverySwitchOff)
{
    // The folder the build fills, with the settings files it installs.
    ASSERT_TRUE(QFileInfo::exists(BuiltBinFolder() + QStringLiteral("/PrtDll/PrtCommandsDll.ini")));
    ASSERT_TRUE(QFileInfo::exists(BuiltBinFolder() + QStringLiteral("/PrtDll/PrtNameMap.ini")));
    CommandSupportLibrary lib(BuiltBinFolder());
    ASSERT_TRUE(lib.Load()) << qPrintable(lib.LibraryPath());

    // Ready only when the init sequence ran in its order (CmdsInit before the ready request).
    EXPECT_TRUE(lib.Init(SomeSettings()));
    EXPECT_FALSE(lib.KeyFramesForced());
    EXPECT_FALSE(lib.OnlineCheckOffered());
    QString mapped;
    EXPECT_FALSE(lib.TransformPrtName(QStringLiteral("VX-200"), &mapped));
    EXPECT_EQ(mapped, QStringLiteral("VX-200"));

    lib.UnInit();
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_FALSE(lib.Init(SomeSettings())) << "an unloaded library answers nothing";
}

// Whatever is missing, the operations answer "nothing" instead of failing.
static void ExpectMissingEntriesDoNothing(CommandSupportLibrary &lib)
{
    QString mapped = QStringLiteral("stale");
    EXPECT_FALSE(lib.TransformPrtName(QStringLiteral("VX-200"), &mapped));
    EXPECT_EQ(mapped, QStringLiteral("VX-200"));
    EXPECT_EQ(lib.HexByteCount(QStringLiteral("1B1C")), -1);
    EXPECT_TRUE(lib.HexToBytes(QStringLiteral("1B1C")).isEmpty());
    EXPECT_TRUE(lib.BytesToText("abc").isEmpty());
    int status = -1;
    EXPECT_FALSE(lib.OpenPort(status));
    EXPECT_EQ(status, CmdsPortNothingRegistered);
    EXPECT_FALSE(lib.WriteData("x"));
    CmdsFirmwareInfo info;
    EXPECT_FALSE(lib.GetPrtFirmwareLastOutputInfo(QStringLiteral("http://x"), QStringLiteral("VX-200"), info));
    EXPECT_TRUE(lib.StartFontLibDownload(QStringLiteral("/tmp/a.prtf")).isEmpty());
    lib.RegisterPortFunctions();
    lib.SetPrinterNames(QStringLiteral("VX-200"), QStringLiteral("VX-200"));
    lib.StopFontLibDownload("1");
}

TEST(CommandSupportLibrary, MissingLibraryDoesNothing)
{
    ProgramFolder folder(QString{});
    CommandSupportLibrary lib(folder.path());
    EXPECT_FALSE(lib.Load());
    EXPECT_FALSE(lib.Init(SomeSettings()));
    EXPECT_FALSE(lib.KeyFramesForced());
    ExpectMissingEntriesDoNothing(lib);
    lib.UnInit();
}

TEST(CommandSupportLibrary, MissingEntryPointsDoNothingWhileThePresentOnesServe)
{
    ProgramFolder folder(QStringLiteral(VEXEL_PARTIAL_CMDS_MODULE));
    CommandSupportLibrary lib(folder.path());
    ASSERT_TRUE(lib.Load());
    // Only CmdsInit and Cmds_GetAppIsReady of the sequence exist; the steps between are skipped.
    EXPECT_TRUE(lib.Init(SomeSettings()));
    EXPECT_TRUE(lib.KeyFramesForced());
    ExpectMissingEntriesDoNothing(lib);
    lib.UnInit();
}

TEST(CommandSupportLibrary, BrandSwitchesFollowTheSettingsFileBesideTheLibrary)
{
    struct Case {
        const char *ini; // null: no file
        bool keyFrames, onlineCheck;
    };
    const Case cases[] = {
        {nullptr, false, false},
        {"[Permissions]\n9999030101=1\n", true, false},
        {"[Permissions]\r\n9999030101=0\r\n9901000001=1\r\n", false, true},
        {"; comment\n[permissions]\n 9999030101 = 1 \n9901000001=2\n", true, false}, // only 1 means on
        {"[Other]\n9999030101=1\n[Permissions]\n9901000001=\n", false, false},
    };
    ProgramFolder folder;
    CommandSupportLibrary lib(folder.path());
    ASSERT_TRUE(lib.Load());
    for (const Case &c : cases) {
        // The library reads the file at every question, so one load serves every case.
        folder.write(PermissionsIni, c.ini);
        EXPECT_EQ(lib.KeyFramesForced(), c.keyFrames) << (c.ini ? c.ini : "(no file)");
        EXPECT_EQ(lib.OnlineCheckOffered(), c.onlineCheck) << (c.ini ? c.ini : "(no file)");
    }
}

TEST(CommandSupportLibrary, TransformPrtNameMapsListedNamesAndLeavesOthers)
{
    const QString longName(300, QLatin1Char('L'));
    ProgramFolder folder;
    folder.write(NameMapIni, QByteArray("\xEF\xBB\xBF[Names]\nVX-200 Plus=VX200P\n"
                                        "\xE4\xB8\xAD\xE6\x96\x87=VX-\xE4\xB8\xAD\n" // 中文=VX-中
                                        "Long=" + longName.toLatin1() + "\n").constData());
    CommandSupportLibrary lib(folder.path());
    ASSERT_TRUE(lib.Load());

    struct Case {
        QString name;
        bool listed;
        QString mapped;
    };
    const Case cases[] = {
        {QStringLiteral("VX-200 Plus"), true, QStringLiteral("VX200P")},
        {QStringLiteral("vx-200 plus"), true, QStringLiteral("VX200P")},
        {QStringLiteral("中文"), true, QStringLiteral("VX-中")},
        {QStringLiteral("VX-300"), false, QStringLiteral("VX-300")},
        // The answer is cut to the 255-character buffer, its NUL included.
        {QStringLiteral("Long"), true, longName.left(CmdsTextCapacity - 1)},
    };
    for (const Case &c : cases) {
        QString mapped;
        EXPECT_EQ(lib.TransformPrtName(c.name, &mapped), c.listed) << qPrintable(c.name);
        EXPECT_EQ(mapped, c.mapped) << qPrintable(c.name);
    }
}
