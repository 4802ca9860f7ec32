// Value lists of media and printing for the two parameter paths.
#include "ValueContextFixture.h"

// Key parameters are used for generation 1, for members of ModelGroupKeyParams or
// ModelGroupNoTextParams, or when key frames are forced. Generations 0 and 2 with no group, and
// ModelGroupReduced, keep the text path.
TEST_F(ValueListsTest, UsesKeyParamsForGenerationOneTheKeyGroupsAndTheBrandSwitch)
{
    struct Case {
        int generation;
        const char *group;
        bool forced;
        bool expected;
    };
    const Case cases[] = {{2, "", false, false},
                          {0, "", false, false},
                          {1, "", false, true},
                          {2, "ModelGroupKeyParams", false, true},
                          {2, "ModelGroupNoTextParams", false, true},
                          {2, "ModelGroupReduced", false, false},
                          {2, "", true, true}};
    // Each case sets all three inputs, so no value carries over from the case before.
    for (const Case &c : cases) {
        generation = c.generation;
        // The empty group name in the first cases matches no group and stands for "no group".
        groups = {S(c.group)};
        keyFramesForced = c.forced;
        EXPECT_EQ(lists().usesKeyParams(), c.expected) << c.generation << c.group << c.forced;
    }
}

// The text path offers on and off, and the Cmb1 feature leaves only on. Generation 1 switches to
// the digit codes 1 and 0 and offers both, although Cmb1 is still set.
TEST_F(ValueListsTest, RibbonOffersOnlyOnForCmb1OnTheTextPath)
{
    auto ribbon = [](ValueLists &l, QStringList *list) { l.BuildRibbon(list); };
    EXPECT_EQ(built(ribbon), L({"on=ON", "off=OFF"}));
    features = {S("FTNNo_IsRibbon_Cmb1")};
    EXPECT_EQ(built(ribbon), L({"on=ON"}));
    generation = 1;
    EXPECT_EQ(built(ribbon), L({"1=ON", "0=OFF"}));
}

// The calibration entry (cmbZMediaPowerUp2) is dropped for the lead group in both the power-up and
// head-close lists, and the code table for 4 loses it too. The key group keeps it with the digit
// codes 1, 2 and 0 in the same order. The IsN feature drops one of the three entries.
TEST_F(ValueListsTest, CalibrationIsLeftOutForTheLeadModelAndTheFeature)
{
    auto powerUp = [](ValueLists &l, QStringList *list) { l.BuildMediaPowerUp(list); };
    auto headClose = [](ValueLists &l, QStringList *list) { l.BuildHeadClose(list); };
    EXPECT_EQ(built(powerUp),
              L({"feed=cmbZMediaPowerUp1", "calibration=cmbZMediaPowerUp2", "none=cmbZMediaPowerUp4"}));
    groups = {S("ModelGroupKeyParamsLead")};
    EXPECT_EQ(built(powerUp), L({"feed=cmbZMediaPowerUp1", "none=cmbZMediaPowerUp4"}));
    EXPECT_EQ(built(headClose), L({"feed=cmbZMediaPowerUp1", "none=cmbZMediaPowerUp4"}));
    EXPECT_EQ(lists().CodeIndexTable(4), L({"feed", "none"}));
    groups = {S("ModelGroupKeyParams")};
    EXPECT_EQ(built(headClose),
              L({"1=cmbZMediaPowerUp1", "2=cmbZMediaPowerUp2", "0=cmbZMediaPowerUp4"}));
    groups.clear();
    features = {S("FTNNo_cmbZMediaPowerUp2_SupportStyle__02_IsN")};
    EXPECT_EQ(built(headClose).size(), 2);
}

// With Cmb1 and Cmb3 set, the lists are joined into five entries and "continuous" appears twice.
// Its marker takes the later position, 3, not 1. The fourth marker points at the entry with the
// empty code.
TEST_F(ValueListsTest, PaperSensorListsFollowOneAnotherWithTheLaterMarkers)
{
    features = {S("FTNNo_PaperSensor_Cmb1"), S("FTNNo_PaperSensor_Cmb3")};
    ValueLists l = lists();
    QStringList list;
    l.BuildPaperSensor(&list, ForConnectedModel);
    EXPECT_EQ(list, L({"gap=cmbPaperSensor2", "continuous=cmbPaperSensor4", "black_mark=cmbPaperSensor3",
                       "continuous=cmbPaperSensor4", "=Lang_All_00210094_12"}));
    EXPECT_EQ(l.paperSensorMarkers.gap, 0);
    EXPECT_EQ(l.paperSensorMarkers.blackMark, 2);
    EXPECT_EQ(l.paperSensorMarkers.continuous, 3);
    EXPECT_EQ(l.paperSensorMarkers.fourth, 4);

    // Passing 1 rather than ForConnectedModel gives only the default list, and every marker is
    // worked out again. Continuous moves to 0, gap to 2, and the fourth sensor, now absent, is -1.
    l.BuildPaperSensor(&list, 1); // not for the connected model: the default list only
    EXPECT_EQ(list, L({"continuous=cmbPaperSensor4", "black_mark=cmbPaperSensor3", "gap=cmbPaperSensor2"}));
    EXPECT_EQ(l.paperSensorMarkers.continuous, 0);
    EXPECT_EQ(l.paperSensorMarkers.gap, 2);
    EXPECT_EQ(l.paperSensorMarkers.fourth, -1);
}

// On the key path the gap code and the fourth-sensor code are both "2", matching CodeGap and
// CodeFourthSensor below. The key group offers black mark ("1") where Cmb2 offered gap.
TEST_F(ValueListsTest, PaperSensorOnTheKeyPathAndForTheKeyGroup)
{
    generation = 1;
    features = {S("FTNNo_PaperSensor_Cmb2")};
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildPaperSensor(list, ForConnectedModel); }),
              L({"2=cmbPaperSensor2", "0=cmbPaperSensor4", "2=Lang_All_00210094_12"}));
    features.clear();
    groups = {S("ModelGroupKeyParams")};
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildPaperSensor(list, ForConnectedModel); }),
              L({"1=cmbPaperSensor3", "0=cmbPaperSensor4", "2=Lang_All_00210094_12"}));
}

// The full list has three entries with reflective last. The Type1 feature keeps only transmissive
// and marks the other two -1. The object is taken again from lists() after features changes.
TEST_F(ValueListsTest, SensorSelectOffersTransmissiveOnlyForType1)
{
    ValueLists l = lists();
    QStringList list;
    l.BuildSensorSelect(&list, ForConnectedModel);
    EXPECT_EQ(list,
              L({"auto=cmbSensorSelect2", "transmissive=cmbSensorSelect3", "reflective=cmbSensorSelect4"}));
    EXPECT_EQ(l.sensorSelectMarkers.reflective, 2);

    features = {S("FTNNo_SensorSelect_Type1")};
    l = lists();
    l.BuildSensorSelect(&list, ForConnectedModel);
    EXPECT_EQ(list, L({"transmissive=cmbSensorSelect3"}));
    EXPECT_EQ(l.sensorSelectMarkers.automatic, -1);
    EXPECT_EQ(l.sensorSelectMarkers.transmissive, 0);
    EXPECT_EQ(l.sensorSelectMarkers.reflective, -1);
    // Passing 0 rather than ForConnectedModel ignores Type1 and gives all three entries.
    l.BuildSensorSelect(&list, 0);
    EXPECT_EQ(list.size(), 3);
}

// A null list makes the builders return without building, so the markers keep their starting value
// of -1.
TEST_F(ValueListsTest, BuildersWithoutAListDoNothing)
{
    ValueLists l = lists();
    l.BuildPaperSensor(nullptr, ForConnectedModel);
    l.BuildRibbon(nullptr);
    EXPECT_EQ(l.paperSensorMarkers.gap, -1);
}

// The version-probe group adds code 5 as the second entry. The reduced ribbon list is empty unless
// the model is in ModelGroupReduced.
TEST_F(ValueListsTest, DigitOnlyListsAndTheirConditions)
{
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildZPrintMode(list); }),
              L({"1=cmbAction4", "2=cmbAction2", "3=cmbAction3"}));
    groups = {S("ModelGroupVersionProbe")};
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildZPrintMode(list); }),
              L({"1=cmbAction4", "5=Lang_All_00210167_14", "2=cmbAction2", "3=cmbAction3"}));

    EXPECT_TRUE(built([](ValueLists &l, QStringList *list) { l.BuildReducedRibbon(list); }).isEmpty());
    groups = {S("ModelGroupReduced")};
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildReducedRibbon(list); }),
              L({"1=ON", "0=OFF"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildReducedPrintMode(list); }),
              L({"1=cmbThermalTransfer"}));
}

// Membership in the key group alone keeps the word codes for these two builders. Only generation 1
// turns them into digits, and the custom entry appears only while its feature is set.
TEST_F(ValueListsTest, DplControlCodesAndReprintTakeDigitsOnlyForGenerationOne)
{
    groups = {S("ModelGroupKeyParams")}; // key path, but still words
    features = {S("FTNNo_DplControlCodes_ValueSome__01_custom_IsY")};
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildDplControlCodes(list); }),
              L({"standard=cmbDControlCodes1", "alternate=cmbDControlCodes2", "alternate-2=cmbDControlCodes3",
                 "custom=Lang_All_00210352_11"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildReprintAfterError(list); }),
              L({"on=_Open", "off=_Close"}));
    generation = 1;
    features.clear();
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildDplControlCodes(list); }),
              L({"0=cmbDControlCodes1", "1=cmbDControlCodes2", "2=cmbDControlCodes3"}));
    EXPECT_EQ(built([](ValueLists &l, QStringList *list) { l.BuildReprintAfterError(list); }),
              L({"1=_Open", "0=_Close"}));
}

// BlType1 with BlType2 gives BlType1's list, not BlType2's shorter one, so the first key that
// matches decides. ContainsCutter_Roll adds roll_cutter on top of BlType1.
TEST_F(ValueListsTest, PostPrintActionsByTheFirstMatchingKey)
{
    struct Case {
        std::initializer_list<const char *> keys;
        QStringList codes;
    };
    const Case cases[] = {
        {{}, L({"tear", "peel", "cutter"})},
        {{"FTNNo_BlType1", "FTNNo_BlType__ContainsCutter_Roll"},
         L({"tear", "peel", "cutter", "roll_cutter"})},
        {{"FTNNo_BlType1", "FTNNo_BlType2"}, L({"tear", "peel", "cutter"})},
        {{"FTNNo_BlType2"}, L({"tear", "cutter"})},
        {{"FTNNo_BlType3"}, L({"tear", "peel", "cutter", "none"})},
        {{"FTNNo_BlType4"}, L({"tear", "peel", "roll_cutter"})},
    };
    for (const Case &c : cases) {
        features.clear();
        for (const char *key : c.keys)
            features.insert(S(key));
        const PostPrintActions actions = lists().BuildPostPrintActions();
        EXPECT_EQ(actions.codes, c.codes);
        // Each action code must have a display text at the same index.
        EXPECT_EQ(actions.displays.size(), actions.codes.size());
    }
    // The last display text of BlType4 is a language key by default. With language id 1028 it
    // becomes a fixed literal text instead.
    features = {S("FTNNo_BlType4")};
    EXPECT_EQ(lists().BuildPostPrintActions().displays.last(), S("Lang_All_00210167_14"));
    langId = S("1028");
    EXPECT_EQ(lists().BuildPostPrintActions().displays.last(), S("旋刀裁切"));
}

// The text path gives word codes and no code at all for the fourth sensor. The key path gives
// digits, where gap and the fourth sensor share "2".
TEST_F(ValueListsTest, CodeGettersFollowThePath)
{
    const ValueLists text = lists();
    EXPECT_EQ(text.CodeGap(), S("gap"));
    EXPECT_EQ(text.CodeFourthSensor(), QString());
    EXPECT_EQ(text.CodeWifiSta(), S("STA"));
    EXPECT_EQ(text.CodeCalibration(), S("calibration"));
    generation = 1;
    const ValueLists key = lists();
    EXPECT_EQ(key.CodeGap(), S("2"));
    EXPECT_EQ(key.CodeFourthSensor(), S("2"));
    EXPECT_EQ(key.CodeWifiSta(), S("2"));
    EXPECT_EQ(key.CodeOff(), S("0"));
}
