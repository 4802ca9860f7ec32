// Conversions between codes and shown texts, combo selection and key filters.
#include "ValueContextFixture.h"
#include "model/EnableWords.h"
#include "model/TConstVar.h"
#include "model/ValueList.h"

// Tests the free helpers that convert between entry codes and shown texts, fill and select combos,
// filter keys and map switch words. It then tests the ValueLists builders for language,
// character-set, code-page, serial and network lists. Value-list entries take the form code=text,
// and a plain entry serves as its own code and text. Builders run through the fixture's built(),
// so passing results also show that each builder replaces the pre-filled list.
TEST(ValueConversions, CodeToDisplayComparesCaseOnlyInModeOne)
{
    const QStringList list = L({"on=ON", "off=OFF"});
    bool found = true;
    // With mode 0 the code "ON" misses the entry "on" and found becomes false; with mode 1 it
    // matches and the text ON is returned.
    EXPECT_EQ(CodeToDisplay(S("ON"), list, 0, &found), QString());
    EXPECT_FALSE(found);
    EXPECT_EQ(CodeToDisplay(S("ON"), list, 1, &found), S("ON"));
    EXPECT_TRUE(found);
    EXPECT_EQ(CodeToDisplay(S("off"), list, CodeCase::Exact, &found), S("OFF"));
    EXPECT_EQ(CodeToDisplay(S("Off"), L({"OFF=x"}), CodeCase::IgnoreCase), S("x"));
}

TEST(ValueConversions, DisplayToCodeTakesTheFirstExactMatch)
{
    const QStringList list = L({"2=cmbPaperSensor2", "0=Continuous", "=Fourth", "5=Continuous"});
    bool found = false;
    // Two entries show Continuous, and the first one, code 0, wins.
    EXPECT_EQ(DisplayToCode(S("Continuous"), list, &found), S("0"));
    EXPECT_TRUE(found);
    EXPECT_EQ(DisplayToCode(S("Fourth"), list, &found), QString());
    EXPECT_TRUE(found); // an empty code is still a match
    // Text matching is case-sensitive, so "continuous" finds nothing.
    EXPECT_EQ(DisplayToCode(S("continuous"), list, &found), QString());
    EXPECT_FALSE(found);
}

TEST(ValueConversions, EntriesSplitAtTheFirstEqualsSign)
{
    // Only the first equals sign splits an entry, so a text that contains another one keeps it.
    EXPECT_EQ(EntryCode(S("1=1 : U.S.A=x")), S("1"));
    EXPECT_EQ(EntryDisplay(S("1=1 : U.S.A=x")), S("1 : U.S.A=x"));
    EXPECT_EQ(EntryCode(S("2")), S("2")); // plain entries stand for themselves
    EXPECT_EQ(EntryDisplay(S("2")), S("2"));
}

TEST(ValueConversions, ComboFillAndSelection)
{
    ComboModel combo;
    FillComboFromValueList(&combo, L({"on=ON", "off=OFF", "1"}));
    EXPECT_EQ(combo.items, L({"ON", "OFF", "1"}));
    // Filling leaves nothing selected, with index -1.
    EXPECT_EQ(combo.index, -1);
    EXPECT_TRUE(SelectComboByText(&combo, S("OFF")));
    EXPECT_EQ(combo.currentText(), S("OFF"));
    // Selecting by text is case-sensitive, and a failed selection keeps the previous index 1.
    EXPECT_FALSE(SelectComboByText(&combo, S("off")));
    EXPECT_EQ(combo.index, 1);
    FillComboFromTexts(&combo, L({"a", "b"}));
    EXPECT_EQ(combo.items, L({"a", "b"}));
    EXPECT_EQ(combo.index, -1);
}

TEST(ValueConversions, SelectByCodeIndexSelectsByTablePositionOrHandsTheCodeOut)
{
    ComboModel combo;
    FillComboFromTexts(&combo, L({"Gap", "Black mark", "Continuous"}));
    const QStringList table = L({"gap", "black_mark", "continuous"});
    // The combo is selected by the code's position in the table, here 2 for continuous, and the
    // code is returned.
    EXPECT_EQ(SelectByCodeIndex(&combo, S("continuous"), table), S("continuous"));
    EXPECT_EQ(combo.index, 2);
    // A code that is not in the table selects index 0.
    SelectByCodeIndex(&combo, S("paper"), table);
    EXPECT_EQ(combo.index, 0);
    // With no combo, the index argument picks the table entry; index 7 is past the end and gives
    // an empty string.
    EXPECT_EQ(SelectByCodeIndex(nullptr, QString(), table, 1), S("black_mark"));
    EXPECT_EQ(SelectByCodeIndex(nullptr, QString(), table, 7), QString());
}

TEST(ValueConversions, KeyFilters)
{
    const struct {
        char16_t c;
        bool alnum;
        bool hex;
    } cases[] = {{0x08, true, true}, {u'0', true, true}, {u'9', true, true}, {u'a', true, true},
                 {u'F', true, true}, {u'g', true, false}, {u'Z', true, false}, {u' ', false, false},
                 {u'-', false, false}, {u'é', false, false}, {0x7F, false, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(IsAlnumKey(QChar(c.c)), c.alnum) << int(c.c);
        EXPECT_EQ(IsHexKey(QChar(c.c)), c.hex) << int(c.c);
    }
}

TEST(ValueConversions, SwitchAndEnableWords)
{
    const TConstVar constants;
    // MapSwitchWord returns on, off, ON and the empty string unchanged.
    EXPECT_EQ(constants.MapSwitchWord(S("on")), S("on"));
    EXPECT_EQ(constants.MapSwitchWord(S("off")), S("off"));
    EXPECT_EQ(constants.MapSwitchWord(S("ON")), S("ON"));
    EXPECT_EQ(constants.MapSwitchWord(QString()), QString());
    // EnableWordToShown capitalises the first letter. The reverse accepts only the capitalised
    // form, so lowercase "enable" gives an empty string.
    EXPECT_EQ(EnableWordToShown(S("disable")), S("Disable"));
    EXPECT_EQ(ShownToEnableWord(S("Enable")), S("enable"));
    EXPECT_EQ(ShownToEnableWord(S("enable")), QString());
}

TEST_F(ValueListsTest, TextListsFromTheLanguageFiles)
{
    // Display languages use the global texts, marked G:, with codes 0, 7 and 3 in that order.
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildDisplayLanguage(list); }),
              L({"0=G:Lang_Word_EN", "7=G:Lang_Word_CN", "3=G:Lang_Word_Fy"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildCharSet(list); }),
              L({"0=Lang_All_00210274_12", "1=Lang_All_00210274_13"}));
    // Language id 1046 switches the character-set entries to different text keys.
    langId = S("1046");
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildCharSet(list); }),
              L({"0=btnCharSet_DoubleByte", "1=btnCharSet_UTF8_Encoding"}));

    ValueContext context = lists().context();
    // The {[0]} placeholder is filled with the method number, and the second entry appends :UTF-8.
    context.text = [](const QString &) { return S("Method {[0]}"); };
    QStringList list;
    ValueLists(context).BuildFileLoadMethod(&list);
    EXPECT_EQ(list, L({"0=Method 1", "1=Method 2:UTF-8"}));
}

TEST_F(ValueListsTest, CodePagesKeepTheirWrittenForm)
{
    const QStringList pages = built([](ValueLists &l, QStringList *list) { l.BuildCodePage(list); });
    // The list holds 43 code pages, running from 1 to 87. Their texts keep their written form,
    // including the double space in entry 77.
    EXPECT_EQ(pages.size(), 43);
    EXPECT_EQ(pages.first(), S("1=1 : U.S.A, Standard Europe : CP_437"));
    EXPECT_EQ(pages.last(), S("87=87 : 87 : CP_LATVIAN"));
    EXPECT_TRUE(pages.contains(S("5=5 : 5 : P_755")));
    EXPECT_TRUE(pages.contains(S("77=77 : Thai Character Code 11,  TIS11 : CP_THAI11")));
    // A shown code-page text converts back to its code.
    EXPECT_EQ(DisplayToCode(S("73 : Latin 9 : CP_ISO8859_15"), pages), S("73"));
}

TEST_F(ValueListsTest, SerialAndNetworkLists)
{
    // In generation 2, parity is empty and stop bits are plain entries; in generation 1 both
    // become coded entries.
    EXPECT_TRUE(built([](ValueLists &l, QStringList *list) { l.BuildParity(list); }).isEmpty());
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildStopBits(list); }), L({"1", "2"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildDhcp(list); }), L({"on=ON", "off=OFF"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildWlanWorkMode(list); }),
              L({"AP=cmbWorkMode1", "STA=cmbWorkMode2"}));
    generation = 1;
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildParity(list); }),
              L({"0=None", "1=Even", "2=Odd"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildStopBits(list); }), L({"1=1", "2=2"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildWlanKeyRequire(list); }),
              L({"1=Lang_Word_NeededY", "0=Lang_Word_NeededN"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildInterfaceSwitch(list); }),
              L({"1=Lang_Word_Open2", "0=Lang_Word_Close2"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildWlanWorkMode(list); }),
              L({"1=cmbWorkMode1", "2=cmbWorkMode2"}));
}
