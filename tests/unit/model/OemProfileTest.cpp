// Brand profiles: which pair chooses which profile, the per-user folder, and the
// rules the windows read from a profile.

#include "TempProgramFolder.h"

#include "model/HouseModels.h"
#include "model/OemClassData.h"
#include "model/OemClassHouse.h"
#include "model/OemRules.h"
#include "model/OemSelect.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

// Each test gets a fresh program folder with the language files written, and env points its local
// application data there, so profile folders are created inside the temporary folder.
class OemProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeLanguages();
        env.localAppData = folder.localAppData();
    }
    TempProgramFolder folder;
    OemEnv env;
};

// Both the tool type and the key must match exactly and case-sensitively. Any other pair gets the
// neutral profile, whose product folder is empty. Vexel_Kestrel and Vexel_KestrelPrint lead to the
// same product. Tool type and key are copied into every profile, the neutral one included.
TEST_F(OemProfileTest, PairsChooseTheirProfileExactly)
{
    struct Case {
        const char *toolType;
        const char *key;
        const char *product; // empty: the neutral profile
    };
    const Case cases[] = {
        {"Vexel", "Vexel_Vexel", "VexelUtility"},
        {"Vexel", "Vexel_FactoryIsN_Vexel", "VexelUtilityFactoryIsN"},
        {"Other", "Vexel_Vexel", ""},
        {"vexel", "Vexel_Vexel", ""},
        {"Vexel", "vexel_vexel", ""},
        {"Vexel", "Nobody", ""},
        {"", "", ""},
        {"Vexel", "Vexel_Northwind", "NorthwindLabelTool"},
        {"Vexel", "Vexel_Kestrel", "KestrelPrintUtility"},
        {"Vexel", "Vexel_KestrelPrint", "KestrelPrintUtility"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<TOemClass> slot;
        TOemClass &oem = SelectProfile(slot, QString::fromUtf8(c.toolType), QString::fromUtf8(c.key), env);
        EXPECT_EQ(oem.ProductFolder, QString::fromUtf8(c.product)) << c.toolType << "/" << c.key;
        EXPECT_EQ(oem.ToolType, QString::fromUtf8(c.toolType));
        EXPECT_EQ(oem.CompanyKey, QString::fromUtf8(c.key));
        if (*c.product) {
            // A branded profile's data folder is the local application data folder plus the
            // product plus "/OcUserData/", and it exists once selection returns.
            EXPECT_EQ(oem.ProfileDataFolder,
                      folder.localAppData() + QString::fromUtf8(c.product) + QStringLiteral("/OcUserData/"));
            EXPECT_TRUE(QFileInfo(oem.ProfileDataFolder).isDir());
        } else {
            EXPECT_TRUE(oem.ProfileDataFolder.isEmpty());
        }
    }
}

// Selection fills the slot only once. A second call hands back the same object and ignores the new
// key.
TEST_F(OemProfileTest, ASecondSelectionChangesNothing)
{
    std::unique_ptr<TOemClass> slot;
    TOemClass &first = SelectProfile(slot, QStringLiteral("Vexel"), QStringLiteral("Vexel_Vexel"), env);
    TOemClass &second = SelectProfile(slot, QStringLiteral("Vexel"), QStringLiteral("Vexel_Northwind"), env);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.CompanyKey, QStringLiteral("Vexel_Vexel"));
}

// The house profile uses its own printer list and version in place of the texts passed in. Its
// language names and ids come from the language files in file order. In debug mode, each of the
// eight names gets a note in parentheses.
TEST_F(OemProfileTest, HouseProfileOffersItsListsAndNotesLanguagesInDebugMode)
{
    TVexelVexel house(env);
    QString list;
    house.GetPrinterList(list);
    EXPECT_EQ(list, HousePrinterListText());
    EXPECT_EQ(OemPrinterList(house, QStringLiteral("FROM-FILE")), list);
    // Every language the program has files for, in the files' order.
    EXPECT_EQ(house.LangNames,
              QStringLiteral("简体中文,繁體中文,English,Español,Français,日本語,Português,Русский"));
    EXPECT_EQ(house.LangIDs, QStringLiteral("2052,1028,1033,1034,1036,1041,1046,1049"));
    EXPECT_EQ(OemVersion(house, QStringLiteral("V9.9")), QStringLiteral("V1.0.0.26"));

    env.debugMode = true;
    TVexelVexel debugHouse(env);
    const QStringList names = debugHouse.LangNames.split(QLatin1Char(','));
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(names.first(), QStringLiteral("简体中文(备注:简体中文)"));
    EXPECT_EQ(names.last(), QStringLiteral("Русский(备注:俄语)"));
}

// The neutral profile passes the file's values through, and empty language names fall back to the
// third argument. The caption is the caption text, a space and the version. The about panel shows
// only for "0". The title is also stored in Overrides[AppTitle], and no notice is raised.
TEST_F(OemProfileTest, NeutralProfileTakesTheLanguageFilesWording)
{
    TOemClass neutral(env);
    QStringList notices;
    const OemNotice notice = [&notices](const QString &t) { notices << t; };
    EXPECT_EQ(OemLanguageNames(neutral, QStringLiteral("A,B"), QStringLiteral("CN"), notice),
              QStringLiteral("A,B"));
    EXPECT_EQ(OemLanguageNames(neutral, QString(), QStringLiteral("CN"), notice), QStringLiteral("CN"));
    EXPECT_EQ(OemLanguageIDs(neutral, QStringLiteral("2052,1033")), QStringLiteral("2052,1033"));
    EXPECT_EQ(OemPrinterList(neutral, QStringLiteral("M1,M2"), notice), QStringLiteral("M1,M2"));
    EXPECT_EQ(OemMainCaption(neutral, {QStringLiteral("Cap"), QString(), QString()},
                             OemVersion(neutral, QStringLiteral("V9"))),
              QStringLiteral("Cap V9"));
    EXPECT_TRUE(OemAboutPanelVisible(neutral, QStringLiteral("0")));
    EXPECT_FALSE(OemAboutPanelVisible(neutral, QStringLiteral("1")));
    EXPECT_EQ(OemApplicationTitle(neutral, QStringLiteral("File Title")), QStringLiteral("File Title"));
    EXPECT_EQ(neutral.Overrides[TOemClass::AppTitle].Text, QStringLiteral("File Title"));
    EXPECT_TRUE(notices.isEmpty());
}

// With the check flags set, each differing file value raises one notice, in call order. Once
// PrinterListUse is set, the file's "M1" is no longer used and the result is empty.
TEST_F(OemProfileTest, ConsistencyChecksTellWhenTheFileDiffers)
{
    TOemClass oem(env);
    oem.PrinterListCheck = 1;
    oem.LangNamesCheck = 1;
    QStringList notices;
    const OemNotice notice = [&notices](const QString &t) { notices << t; };
    OemPrinterList(oem, QStringLiteral("M1"), notice);
    OemLanguageNames(oem, QStringLiteral("X"), QString(), notice);
    EXPECT_EQ(notices, QStringList({QStringLiteral("配置信息不一致:打印机列表不一致(ERRNO:20191101_140401)"),
                                    QStringLiteral("配置信息不一致:语言列表(ERRNO:20191101_134401)")}));
    oem.PrinterListUse = 1;
    EXPECT_EQ(OemPrinterList(oem, QStringLiteral("M1")), QString()) << "the profile's list is not valid";
}

// Style 0 gives "caption version". Style 1 swaps in the word text when wordUse is 1 and adds a
// non-empty suffix in parentheses. Style 2 appends the company text and ignores the suffix.
TEST_F(OemProfileTest, CaptionStyles)
{
    TOemClass oem(env);
    const CaptionTexts texts{QStringLiteral("Cap"), QStringLiteral("Word"), QStringLiteral("Comp")};
    const QString v = QStringLiteral("V1");
    struct Case {
        int style;
        int wordUse;
        const char *suffix;
        const char *caption;
    };
    const Case cases[] = {
        {0, 1, "S", "Cap V1"},      {1, 0, "", "Cap V1"},
        {1, 1, "", "Word V1"},      {1, 0, "Brand", "Cap V1 (Brand)"},
        {2, 1, "S", "Cap V1 Comp"},
    };
    for (const Case &c : cases) {
        oem.CaptionStyle = c.style;
        oem.CaptionWordUse = c.wordUse;
        oem.CaptionSuffix = QString::fromUtf8(c.suffix);
        EXPECT_EQ(OemMainCaption(oem, texts, v), QString::fromUtf8(c.caption))
            << c.style << c.wordUse << c.suffix;
    }
}

// The Kestrel brand file sets the fields it names. It hides the about panel even for "0", replaces
// the file's title and second list with its own, and at least two brand files must be present.
TEST_F(OemProfileTest, BrandFilesFillTheFieldsTheyName)
{
    std::unique_ptr<TOemClass> slot;
    TOemClass &kestrel = SelectProfile(slot, QStringLiteral("Vexel"), QStringLiteral("Vexel_Kestrel"), env);
    EXPECT_EQ(kestrel.CaptionStyle, 2);
    EXPECT_FALSE(kestrel.LogoUse);
    EXPECT_EQ(kestrel.CompanyText, 0);
    EXPECT_EQ(kestrel.LangIDs, QStringLiteral("2052,1028,1033,1034")) << "fields left out keep the defaults";
    EXPECT_FALSE(OemAboutPanelVisible(kestrel, QStringLiteral("0")));
    EXPECT_EQ(OemApplicationTitle(kestrel, QStringLiteral("File")), QStringLiteral("Kestrel Print Utility"));
    EXPECT_EQ(OemSecondList(kestrel, QStringLiteral(",X,")), QStringLiteral(",VX-M320V,VX-M330V,VX-R58,"));
    EXPECT_GE(OemBrandFiles().size(), 2);
}

} // namespace
