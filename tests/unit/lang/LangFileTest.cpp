// Text lookup: the per-language redirection, missing keys, the store's special rules,
// the language switch and the text helpers.

#include "TempProgramFolder.h"

#include "base/StoreProblems.h"
#include "lang/LangFile.h"
#include "lang/LanguageSwitch.h"
#include "lang/TConstLangV.h"
#include "lang/TextLists.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

// Every test starts from freshly written language files and the current language 1033. TearDown
// sets 1033 back because SetCurrentLangID changes state that outlives the fixture.
class LangFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.writeLanguages();
        SetCurrentLangID(QStringLiteral("1033"));
    }
    void TearDown() override { SetCurrentLangID(QStringLiteral("1033")); }
    TempProgramFolder folder;
};

// The current language's texts come from its own file, while "Global" and other LCIDs' sections
// are read from the base file.
TEST_F(LangFileTest, CurrentKnownLanguageReadsItsOwnFile)
{
    const QString base = QLatin1String(BaseLangFileName);
    EXPECT_EQ(LangText(QStringLiteral("Caption")), QStringLiteral("Utility"));
    EXPECT_EQ(LangFileText(base, QStringLiteral("Global"), QStringLiteral("_Version")),
              QStringLiteral("V9.9"));
    // Another known LCID than the current one is read from the base file.
    EXPECT_EQ(LangFileText(base, QStringLiteral("2052"), QStringLiteral("Caption")), QString());
    // After the switch, the same key comes from the simplified Chinese file.
    SetCurrentLangID(QStringLiteral("2052"));
    EXPECT_EQ(LangText(QStringLiteral("Caption")), QStringLiteral("工具"));
    // An LCID outside the eight reads the base file's section.
    SetCurrentLangID(QStringLiteral("3333"));
    EXPECT_EQ(LangText(QStringLiteral("Caption")), QStringLiteral("Section in the base file"));
}

TEST_F(LangFileTest, MissingKeysGiveEmptyTexts)
{
    EXPECT_EQ(LangText(QStringLiteral("NoSuchKey")), QString());
    // The per-language file lacks a key that the base file has in the same section.
    folder.write(QStringLiteral("UtilityLanguage.ini"), QStringLiteral("[1033]\nOnlyInBase=base\n"));
    // The result is empty rather than "base": for a known current LCID the lookup stays in its own
    // file and gives no fallback.
    EXPECT_EQ(LangText(QStringLiteral("OnlyInBase")), QString());
}

// Three different causes each make a language unusable: no file, a file without texts, and a code
// outside the known set. Each lookup then falls back to the English text. The handler keeps only
// LanguageUnusable reports, and two lookups per code must still give one report per code.
TEST_F(LangFileTest, ALanguageWithoutTextsIsToldOnceAndEnglishStandsIn)
{
    QStringList heard;
    SetStoreProblemHandler([&heard](const StoreProblem &problem) {
        if (problem.kind == StoreProblem::Kind::LanguageUnusable)
            heard << problem.language;
    });
    // The file still exists but holds no section, which sets the "empty file" case apart from the
    // "no file" case of 1046.
    folder.write(QStringLiteral("UtilityLanguage_2052.ini"), QString()); // emptied
    const char *const unusable[] = {"1046" /* no file */, "2052" /* empty file */, "9999" /* unknown code */};
    for (const char *lcid : unusable) {
        SCOPED_TRACE(lcid);
        SetCurrentLangID(QString::fromLatin1(lcid));
        EXPECT_EQ(LangText(QStringLiteral("Caption")), QStringLiteral("Utility"));
        EXPECT_EQ(LangText(QStringLiteral("_MSG_Title_Error")), QStringLiteral("Error"));
    }
    EXPECT_EQ(heard, (QStringList{QStringLiteral("1046"), QStringLiteral("2052"), QStringLiteral("9999")}))
        << "each told once, not at every text";
    // The handler captures heard by reference, so it is cleared before that local goes away.
    SetStoreProblemHandler({});
}

// With "-EN" the store picks 1033. Its Text drops the framing 1s, so Lang_Word_Space comes out as
// a single space. LanguageName reads a language's own name by its key.
TEST_F(LangFileTest, StoreRemovesFramingOnesAndLoadsOnce)
{
    ConstLangSettings s;
    s.firstArg = QStringLiteral("-EN");
    TConstLangV store(s);
    EXPECT_EQ(store.LangID(), QStringLiteral("1033"));
    EXPECT_EQ(store.Text(QStringLiteral("Lang_Word_Space")), QStringLiteral(" "));
    EXPECT_EQ(store.Text(QStringLiteral("btnT_Fonts")), QStringLiteral("Fonts"));
    EXPECT_EQ(store.Text(QStringLiteral("_MSG_Title_Error")), QStringLiteral("Error"));
    EXPECT_EQ(store.LanguageName(QStringLiteral("Lang_Word_RU")), QStringLiteral("Русский"));

    // SetLangID alone leaves the loaded texts in place; only LoadTexts rereads them in the new
    // language.
    store.SetLangID(QStringLiteral("2052"));
    EXPECT_EQ(store.Text(QStringLiteral("_MSG_Title_Error")), QStringLiteral("Error"))
        << "until LoadTexts runs";
    store.LoadTexts();
    EXPECT_EQ(store.Text(QStringLiteral("_MSG_Title_Error")), QStringLiteral("错误"));
    QString id, name;
    store.GetLangIDAndName(id, name);
    // GetLangIDAndName still reports 1033 after the switch to 2052.
    EXPECT_EQ(id, QStringLiteral("1033")) << "the start-up choice is remembered";
}

TEST_F(LangFileTest, LanguageBoxSwitchesOnlyToAnotherEntryAndRemembersIt)
{
    TConstLangV store(ConstLangSettings{QStringLiteral("-EN"), 1033, false});
    LanguageBoxState box;
    // Fill takes the comma list of LCIDs and the current one, and returns the current one's index:
    // 1033 is second, so 1.
    EXPECT_EQ(box.Fill(QStringLiteral("2052,1033"), QStringLiteral("1033")), 1);
    int applied = 0, reloaded = 0;
    // The first hook counts as applied, the second as reloaded.
    const LanguageBoxState::Hooks hooks{[&applied] { ++applied; }, [&reloaded] { ++reloaded; }};
    const QString utilityIni = folder.program() + QStringLiteral("Utility.ini");

    // Index 1 is the active entry, so Choose returns false.
    EXPECT_FALSE(box.Choose(1, store, folder.program(), hooks));
    EXPECT_FALSE(QFile::exists(utilityIni)) << "the active entry changes nothing and writes nothing";
    EXPECT_EQ(applied, 0);

    // Entry 0 is 2052: the current language changes, the store reloads, each hook runs once and
    // Utility.ini gets LanguageID=2052 under [Utility].
    EXPECT_TRUE(box.Choose(0, store, folder.program(), hooks));
    EXPECT_EQ(CurrentLangID(), QStringLiteral("2052"));
    EXPECT_EQ(store.Text(QStringLiteral("_MSG_Title_Error")), QStringLiteral("错误"));
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(reloaded, 1);
    QFile f(utilityIni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Utility]\nLanguageID=2052"));
    // Entry 0 is now the active one, so choosing it again changes nothing.
    EXPECT_FALSE(box.Choose(0, store, folder.program(), hooks));
    EXPECT_FALSE(box.Choose(7, store, folder.program(), hooks)) << "no LCID behind the entry";
}

// Empty pieces are kept, the one after a trailing separator too, so n separators give n+1 pieces:
// an empty text gives one empty piece and ",," gives three. Separators may be longer than one
// character.
TEST(TextLists, SplitTextKeepsThePieceAfterTheLastSeparator)
{
    const QString comma = QStringLiteral(",");
    EXPECT_EQ(SplitText(QStringLiteral("a,b"), comma),
              QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(SplitText(QStringLiteral("a,b,"), comma),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QString()}));
    EXPECT_EQ(SplitText(QString(), comma), QStringList({QString()}));
    EXPECT_EQ(SplitText(QStringLiteral(",,"), comma), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(SplitText(QStringLiteral("a::b"), QStringLiteral("::")),
              QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

// ToolbarCaption drops only the framing 1s and keeps the spaces, while PictureButtonCaption trims
// them as well. InCommaList matches whole entries, so "10" and "0" miss although they are parts of
// "1033" and "1034".
TEST(TextLists, ToolbarCaptionsDropEveryOne)
{
    EXPECT_EQ(ToolbarCaption(QStringLiteral("1    Settings    1")), QStringLiteral("    Settings    "));
    EXPECT_EQ(PictureButtonCaption(QStringLiteral("1    Settings    1")), QStringLiteral("Settings"));
    EXPECT_EQ(ToolbarCaption(QStringLiteral("Test")), QStringLiteral("Test"));
    EXPECT_TRUE(InCommaList(QStringLiteral("1033"), QStringLiteral("2052,1028,1033,1034")));
    EXPECT_FALSE(InCommaList(QStringLiteral("10"), QStringLiteral("2052,1028,1033,1034")));
    EXPECT_FALSE(InCommaList(QStringLiteral("0"), QStringLiteral("2052,1028,1033,1034")));
}

} // namespace
