// The printer-language list: its order per feature, the automatic entry and the
// codes of the two key-path families.
#include "ValueContextFixture.h"

namespace {
// Builds printer-language lists and codes from ValueLists made by the fixture, and checks them
// against the feature keys, model groups, generation and user setting the fixture holds.
// languages() builds into an empty QStringList, so each expectation sees only the entries the
// builder added. Each step sets fixture fields before calling lists(), because lists() copies them
// at the moment it runs. Generation 2 without key groups gives name codes, generation 1 gives
// numeric ones, and the key-parameter group uses a numbering of its own.
QStringList languages(const ValueLists &l)
{
    QStringList list;
    l.BuildPrinterLanguage(&list);
    return list;
}
} // namespace

TEST_F(ValueListsTest, ZplIsTwoForTheKeyGroupAndOneForOtherKeyPathPrinters)
{
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Zpl), S("ZPL"));
    // Generation 1 switches to numeric codes: here ZPL becomes 1 and TSPL becomes 4.
    generation = 1;
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Zpl), S("1"));
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Tspl), S("4"));
    generation = 2;
    // In generation 2 only the key-parameter group moves to its own numbering: ZPL is 2, EPL is 3
    // and Automatic is 0.
    groups = {S("ModelGroupKeyParams")};
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Zpl), S("2"));
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Epl), S("3"));
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Automatic), S("0"));
    groups = {S("ModelGroupNoTextParams")}; // key path, but not the key group's numbering
    EXPECT_EQ(lists().PrinterLanguageCode(PrinterLanguage::Dpl), S("3"));
}

TEST_F(ValueListsTest, PrinterLanguageListPerFeature)
{
    struct Case {
        std::initializer_list<const char *> keys;
        std::initializer_list<const char *> groups;
        int generation;
        QStringList expected;
    };
    // Each expected list is in built order, so order and codes are checked together. For example,
    // generation 1 with no keys puts EPL, code 2, after DPL, code 3. The UseDefTypeIsN key alone
    // yields an empty list until GetAndSet keys add entries back.
    const Case cases[] = {
        {{}, {}, 2, L({"AUTO=AUTO", "ZPL=ZPL", "DPL=DPL", "EPL=EPL"})},
        {{}, {}, 1, L({"0=AUTO", "1=ZPL", "3=DPL", "2=EPL"})},
        {{"FTNNo_ZljType1"}, {}, 2, L({"TSPL=TSPL", "EPL=EPL", "ZPL=ZPL"})},
        {{"FTNNo_ZljType2", "FTNNo_Zlj_Zpl_GetAndSetIsY", "FTNNo_Zlj_Dpl_GetAndSetIsY"}, {}, 2,
         L({"ZPL=ZPL", "DPL=DPL"})},
        {{"FTNNo_ZljType_UseDefTypeIsN"}, {}, 2, L({})},
        {{"FTNNo_ZljType_UseDefTypeIsN", "FTNNo_Zlj_Auto_GetAndSetIsY", "FTNNo_Zlj_Epl_GetAndSetIsY"}, {}, 2,
         L({"AUTO=AUTO", "EPL=EPL"})},
        {{}, {"ModelGroupKeyParamsLead", "ModelGroupKeyParams"}, 2, L({"1=TSPL", "2=ZPL"})},
    };
    for (const Case &c : cases) {
        // Features and groups are cleared for each case so that one case's keys cannot leak into
        // the next. Generation is overwritten anyway.
        features.clear();
        groups.clear();
        for (const char *key : c.keys)
            features.insert(S(key));
        for (const char *group : c.groups)
            groups.insert(S(group));
        generation = c.generation;
        // The joined expectation is printed so that a failing case can be told apart from the
        // others.
        EXPECT_EQ(languages(lists()), c.expected) << c.expected.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(ValueListsTest, AutomaticEntryFollowsTheUserSettingWhereTheModelOffersIt)
{
    // With only the support key, AUTO stays out until the user setting is "1". The AUTO entry then
    // shows its text with a trailing asterisk.
    features = {S("FTNNo_ProtocolType_Auto_Support__01_IsY")};
    EXPECT_EQ(languages(lists()), L({"ZPL=ZPL", "DPL=DPL", "EPL=EPL"}));
    userChoice = S("1");
    EXPECT_EQ(languages(lists()), L({"AUTO=AUTO*", "ZPL=ZPL", "DPL=DPL", "EPL=EPL"}));
    userChoice = S("2");
    // Adding the GetAndSet key for AUTO does not override a setting of "2": AUTO is still left
    // out.
    features.insert(S("FTNNo_Zlj_Auto_GetAndSetIsY")); // the extra step keeps the same rule
    EXPECT_EQ(languages(lists()), L({"ZPL=ZPL", "DPL=DPL", "EPL=EPL"}));
    userChoice.clear();
    autoByDefault = true; // no setting yet: the model's default choice counts as "1"
    // Only the first entry is checked. It carries the same asterisk as in the setting-driven case.
    EXPECT_EQ(languages(lists()).first(), S("AUTO=AUTO*"));
}
