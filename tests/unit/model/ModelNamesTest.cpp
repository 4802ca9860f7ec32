// Shown names, base names and the model box.
#include "../app/ProgramFolder.h"

#include "protocol/CommandSupportLibrary.h"
#include "base/IniStore.h"
#include "model/FeatureTable.h"
#include "model/ModelBox.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Without a library, only an exact, case-sensitive match of a whole brand name in the alias table
// is renamed. Every other name, including the empty one, comes back unchanged.
TEST(ModelNames, TheAliasTableMapsExactBrandNamesAndLeavesOthers)
{
    struct Case {
        const char *shown;
        const char *base;
    };
    const Case cases[] = {
        {"Ostra OT-430", "VX-I430T"},     {"VX-D220T Plus", "VX-D220T"},
        {"ostra ot-430", "ostra ot-430"}, // case differs: no pair
        {"Ostra OT-43", "Ostra OT-43"},   // a leading part of a brand name
        {"VX-I430T", "VX-I430T"},         // a base name is its own
        {"Unknown 9", "Unknown 9"},       {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ToBaseModel(QString::fromUtf8(c.shown), nullptr), QString::fromUtf8(c.base)) << c.shown;
}

// Mode 0 gives the brand name, mode 2 gives the passed text, and every other mode, including 7 and
// -1, gives the base name. Pair 2 answers with the default third argument, and pair 3 is already
// empty.
TEST(ModelNames, TheFirstThreePairsAnswerByMode)
{
    const AliasPair first = AliasTable().at(0);
    const QString passed = QStringLiteral("passed in");
    EXPECT_EQ(AliasPairName(0, 0, passed), first.brandName);
    EXPECT_EQ(AliasPairName(0, 1, passed), first.baseName);
    EXPECT_EQ(AliasPairName(0, 2, passed), passed);
    EXPECT_EQ(AliasPairName(0, 7, passed), first.baseName);
    EXPECT_EQ(AliasPairName(0, -1, passed), first.baseName);
    EXPECT_EQ(AliasPairName(2, 0), AliasTable().at(2).brandName);
    EXPECT_TRUE(AliasPairName(3, 0).isEmpty()) << "only the first three pairs are name functions";
}

TEST(ModelNames, TheNoAliasModelKeepsItsShownNameThoughTheTableListsIt)
{
    // SkipEmptyParts keeps a leading comma in the group list from yielding an empty first name.
    const QString noAlias = ModelGroupNoAlias().split(QLatin1Char(','), Qt::SkipEmptyParts).value(0);
    ASSERT_FALSE(noAlias.isEmpty());
    ASSERT_NE(ToBaseModel(noAlias, nullptr), noAlias) << "the table renames it";
    const ModelNamePair names = NamesOfShownModel(noAlias, nullptr);
    EXPECT_EQ(names.defName, noAlias);
    EXPECT_EQ(names.basName, noAlias);
}

// The library's answer wins only when it differs from the table's. "VX-D220T Plus" becomes
// VX-D220T through the table and then VX-D220T-LIB through the library. An equal answer, or no
// entry for VX-R80T, leaves the table's answer.
TEST(ModelNames, TheCommandLibrarysDifferingAnswerWinsOverTheTable)
{
    ProgramFolder folder;
    // The library is asked with the table's answer, not with the shown name.
    folder.write(QStringLiteral("PrtNameMap.ini"), "[Names]\nVX-D220T=VX-D220T-LIB\nVX-I430T=VX-I430T\n");
    CommandSupportLibrary lib(folder.path());
    ASSERT_TRUE(lib.Load());
    EXPECT_EQ(ToBaseModel(QStringLiteral("VX-D220T Plus"), &lib), QStringLiteral("VX-D220T-LIB"));
    EXPECT_EQ(ToBaseModel(QStringLiteral("Ostra OT-430"), &lib), QStringLiteral("VX-I430T")) << "same answer";
    EXPECT_EQ(ToBaseModel(QStringLiteral("VX-R80T-W"), &lib), QStringLiteral("VX-R80T")) << "no answer";

    // This folder has no name-map file, so Load fails, and ToBaseModel falls back to the table's
    // answer.
    ProgramFolder empty{QString()};
    CommandSupportLibrary missing(empty.path());
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(ToBaseModel(QStringLiteral("VX-D220T Plus"), &missing), QStringLiteral("VX-D220T"));
}

// With nothing selected the shown name is empty. Selecting "Quilla Q4" maps it to VX-M400T.
// GetModelNamesAt maps the entry at the index it is given, not the selected one, and an index past
// the end gives empty names.
TEST(ModelBox, NamesComeFromTheSelectedEntry)
{
    ModelBox box{{QStringLiteral("VX-D220T Plus"), QStringLiteral("VX-D250T"), QStringLiteral("Quilla Q4")}};
    EXPECT_EQ(GetModelNames(box, nullptr).defName, QString()) << "nothing selected";
    box.itemIndex = 2;
    const ModelNamePair names = GetModelNames(box, nullptr);
    EXPECT_EQ(names.defName, QStringLiteral("Quilla Q4"));
    EXPECT_EQ(names.basName, QStringLiteral("VX-M400T"));
    // Every entry maps by its own name, whichever entry is selected.
    box.itemIndex = 1;
    EXPECT_EQ(GetModelNamesAt(box, 0, nullptr).basName, QStringLiteral("VX-D220T"));
    box.itemIndex = 0;
    EXPECT_EQ(GetModelNamesAt(box, 1, nullptr).basName, QStringLiteral("VX-D250T"));
    EXPECT_EQ(GetModelNamesAt(box, 3, nullptr).defName, QString());
    EXPECT_EQ(ModelNamesTestMessage(GetModelNamesAt(box, 0, nullptr)),
              QStringLiteral("Test - PrtDefName:VX-D220T Plus,PrtBasName:VX-D220T"));
}

// Matching is exact and case-sensitive, and a miss leaves the selection as it was (-1 at first, 1
// at the end). With "VX-R80T" listed twice, the first one, index 0, is chosen. SelectModelIfNone
// does nothing once an entry is selected.
TEST(ModelBox, SelectingByNameTakesTheFirstExactEntry)
{
    ModelBox box{{QStringLiteral("VX-R80T"), QStringLiteral("VX-R80T-W"), QStringLiteral("VX-R80T")}};
    EXPECT_FALSE(SelectModelByName(box, QStringLiteral("vx-r80t")));
    EXPECT_FALSE(SelectModelByName(box, QStringLiteral("VX-R8")));
    EXPECT_EQ(box.itemIndex, -1);
    EXPECT_TRUE(SelectModelByName(box, QStringLiteral("VX-R80T")));
    EXPECT_EQ(box.itemIndex, 0);
    EXPECT_FALSE(SelectModelIfNone(box, QStringLiteral("VX-R80T-W"))) << "something is selected already";
    EXPECT_EQ(box.itemIndex, 0);
    EXPECT_TRUE(SelectModelByName(box, QStringLiteral("VX-R80T-W")));
    EXPECT_FALSE(SelectModelByName(box, QStringLiteral("VX-R99")));
    EXPECT_EQ(box.itemIndex, 1) << "no match leaves the selection";
}

// Priority, as traced in the cases: a last choice found in the box comes first. Next is the
// default, used only in debug mode and only when found. Then the last set-up index, if it is
// inside the box. Otherwise the first entry is used. An empty box stays at -1.
TEST(ModelBox, TheFirstSelectionFollowsDebugDefaultThenLastChoiceThenLastSetup)
{
    const QStringList items{QStringLiteral("VX-D100T"), QStringLiteral("VX-D200V"), QStringLiteral("VX-R58")};
    struct Case {
        bool debug;
        const char *defPrt;
        const char *lastSel;
        int lastSetup;
        int expected;
    };
    const Case cases[] = {
        {true, "VX-R58", "", -1, 2},         // debug default
        {false, "VX-R58", "", -1, 0},        // outside debug mode the default is not used
        {true, "VX-R58", "VX-D200V", -1, 1}, // the last choice wins over the debug default
        {false, "", "VX-Gone", 2, 2},        // an unknown last choice: the entry of the last set-up
        {false, "", "", 7, 0},               // a set-up index outside the box: the first entry
        {true, "VX-Gone", "", 1, 1},
    };
    for (const Case &c : cases) {
        ModelBox box{items};
        InitialModelSelection(box, c.debug, QString::fromLatin1(c.defPrt), QString::fromLatin1(c.lastSel),
                              c.lastSetup);
        EXPECT_EQ(box.itemIndex, c.expected) << c.defPrt << " / " << c.lastSel << " / " << c.lastSetup;
    }
    ModelBox empty;
    InitialModelSelection(empty, true, QStringLiteral("VX-R58"), QStringLiteral("VX-R58"), 0);
    EXPECT_EQ(empty.itemIndex, -1);
}

// The selected entry, "Ostra OT-430", maps to VX-I430T. Both names go into current, the base name
// becomes the global current model, and the shown name is written to the store, as the reread from
// its file shows. The old current model is restored by hand at the end.
TEST(ModelBox, AModelChangeSetsTheCurrentModelAndRemembersTheShownName)
{
    QTemporaryDir dir;
    IniStore sysPm(dir.filePath(QStringLiteral("PrtConfig_SysPm.ini")));
    const QString saved = FTNCurrentModel();
    ModelBox box{{QStringLiteral("VX-D100T"), QStringLiteral("Ostra OT-430")}, 1};
    CurrentModelNames current;
    const ModelNamePair names = ApplyModelChange(box, current, &sysPm, nullptr);
    EXPECT_EQ(names.basName, QStringLiteral("VX-I430T"));
    EXPECT_EQ(current.basName, QStringLiteral("VX-I430T"));
    EXPECT_EQ(current.defName, QStringLiteral("Ostra OT-430"));
    EXPECT_EQ(FTNCurrentModel(), QStringLiteral("VX-I430T"));
    EXPECT_TRUE(FTNCheck(QStringLiteral("FTNNo_HLCD"))) << "checks answer for the base model";
    IniStore reread(sysPm.path());
    EXPECT_EQ(ReadLastSelPrtName(reread), QStringLiteral("Ostra OT-430"));
    SetFTNCurrentModel(saved);
}

// Writing an empty default keeps DefPrt in section T1 with an empty value rather than removing the
// key.
TEST(ModelBox, AnEmptyDebugDefaultIsStoredEmpty)
{
    QTemporaryDir dir;
    IniStore prtInfo(dir.filePath(QStringLiteral("PrtInfo.ini")));
    ASSERT_TRUE(WriteDefPrt(prtInfo, QStringLiteral("VX-R58")));
    ASSERT_TRUE(WriteDefPrt(prtInfo, QString()));
    IniStore reread(prtInfo.path());
    EXPECT_EQ(ReadDefPrt(reread), QString());
    EXPECT_TRUE(reread.keys(QStringLiteral("T1")).contains(QStringLiteral("DefPrt")))
        << "kept as an empty value";
}
