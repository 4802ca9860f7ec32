// The model page set-up, print-speed rules, density range and paper-type reaction.
#include "PageFixture.h"

#include <gtest/gtest.h>

namespace {
QString S(const char *t)
{
    return QString::fromLatin1(t);
}
// Builds a page already set up for env, the first step every test here takes.
ParamPage pageFor(const PageEnv &env)
{
    ParamPage page;
    page.SetUpForModel(env);
    return page;
}
} // namespace

TEST(PageSetUp, TabsFollowTheModelKind)
{
    struct Case {
        const char *name;
        PageEnv env;
        QStringList shown, hidden;
    };
    PageEnv second = EnvOf("VX-M200T", 2, {S("FTNNo_DataBits")});
    // The second list is comma-delimited with a comma before and after each model name.
    second.secondList = S(",VX-M200T,");
    const Case cases[] = {
        {"reduced", EnvOf("VX-R58", 1, {}, {S("ModelGroupReduced"), S("ModelGroupVersionProbe")}),
         {S("tabComSet2"), S("tabRS232"), S("tabNet")},
         {S("tabComSet"), S("tabZPL"), S("tabDPL"), S("tabOtherA")}},
        {"key-parameter lead",
         EnvOf("VX-D420K", 2, {}, {S("ModelGroupKeyParams"), S("ModelGroupKeyParamsLead")}),
         {S("tabComSet"), S("tabBT"), S("tabOtherA")}, {S("tabZPL"), S("tabDPL"), S("tabRS232"), S("tabComSet2")}},
        {"second list", second, {S("tabComSet"), S("tabRS232")}, {S("tabZPL"), S("tabDPL")}},
        {"plain text model", EnvOf("VX-D220T", 2), {S("tabComSet"), S("tabZPL"), S("tabDPL"), S("tabRS232")},
         {S("tabComSet2"), S("tabBT")}},
    };
    for (const Case &c : cases) {
        const ParamPage page = pageFor(c.env);
        for (const QString &tab : c.shown)
            EXPECT_TRUE(page.tabVisible.value(tab)) << c.name << " " << qPrintable(tab);
        for (const QString &tab : c.hidden)
            EXPECT_FALSE(page.tabVisible.value(tab)) << c.name << " " << qPrintable(tab);
    }
}

TEST(PageSetUp, RowsAndChoicesFollowTheFrameFamily)
{
    // Generation 1: the ZPL print width is hidden, parity runs None, Even, Odd, and print modes
    // are numbered.
    const ParamPage gen1 = pageFor(EnvOf("VX-D200V", 1, {S("FTNNo_DataBits")}, {S("ModelGroupVersionProbe")}));
    EXPECT_FALSE(gen1.row(S("txtZPrintWidth"))->visible);
    EXPECT_EQ(Items(gen1.row(S("cbbParity"))), (QStringList{S("None"), S("Even"), S("Odd")}));
    EXPECT_EQ(gen1.valueLists.value(S("cmbZPrintMode")).first(), S("1=cmbAction4")); // digit table
    EXPECT_FALSE(gen1.row(S("cbbStopBits"))->visible);  // not a second-list model
    EXPECT_TRUE(gen1.row(S("cbbDataBits"))->visible);

    // Generation 2: parity order becomes None, Odd, Even and print modes are action words.
    const ParamPage text = pageFor(EnvOf("VX-D220T", 2, {S("FTNNo_FlowControl_ValuesType1")}));
    EXPECT_TRUE(text.row(S("txtZPrintWidth"))->visible);
    EXPECT_EQ(Items(text.row(S("cbbParity"))), (QStringList{S("None"), S("Odd"), S("Even")}));
    EXPECT_EQ(Items(text.row(S("cmbFlowControl"))), (QStringList{S("RTS/CTS"), S("XON/XOFF"), S("NONE")}));
    EXPECT_TRUE(text.valueLists.value(S("cmbZPrintMode")).first().startsWith(S("tear="))); // action words
    EXPECT_FALSE(text.buttons.setEnabled);

    // Models in the key-parameter lead group: RTC button hidden, code page shown instead of DPI,
    // and Bluetooth simple pairing enabled with its own note key.
    const ParamPage lead = pageFor(EnvOf("VX-D420K", 2, {}, {S("ModelGroupKeyParams"), S("ModelGroupKeyParamsLead")}));
    EXPECT_FALSE(lead.buttons.rtcVisible);
    EXPECT_TRUE(lead.row(S("cmbRibbon"))->visible);
    EXPECT_TRUE(lead.row(S("cmbBuzzerVolume"))->enabled);
    EXPECT_FALSE(lead.row(S("cmbDpi"))->visible);     // key-parameter models: code page on top
    EXPECT_TRUE(lead.row(S("cmbCodepage"))->visible);
    EXPECT_TRUE(lead.row(S("cmbNetSwitch"))->visible);
    EXPECT_TRUE(lead.row(S("cmbBtSimplePairing"))->enabled);
    EXPECT_EQ(lead.SimplePairingNoteKey(), S("Lang_All_00010024_11"));
    // The plain text model keeps simple pairing disabled and gets the other note key.
    EXPECT_FALSE(text.row(S("cmbBtSimplePairing"))->enabled);
    EXPECT_EQ(text.SimplePairingNoteKey(), S("Lang_All_00010023_11"));
}

TEST(PageSetUp, WriteFlagsStartCheckedAndHidden)
{
    PageEnv env = EnvOf("VX-D220T", 2);
    ParamPage page = pageFor(env);
    // Ribbon starts checked but hidden, and the MAC address flag starts unchecked.
    EXPECT_TRUE(page.flag(S("chkRwFlag_Ribbon"))->checked);
    EXPECT_FALSE(page.flag(S("chkRwFlag_Ribbon"))->shown);
    EXPECT_FALSE(page.flag(S("chkRwFlag_EthMacAddr"))->checked);
    EXPECT_TRUE(page.flag(S("chkPrintMode"))->shown); // the compact page's plain boxes
    EXPECT_EQ(page.flags.first().name, S("chkRwFlag_Ribbon"));
    // Factory mode shows the MAC flag but not Ribbon; Ribbon appears only once debug mode is also
    // on.
    env.factoryMode = true;
    page.SetUpForModel(env);
    EXPECT_TRUE(page.flag(S("chkRwFlag_EthMacAddr"))->shown);
    EXPECT_FALSE(page.flag(S("chkRwFlag_Ribbon"))->shown);
    env.debugMode = true;
    page.SetUpForModel(env);
    EXPECT_TRUE(page.flag(S("chkRwFlag_Ribbon"))->shown);
    // A flag the user cleared stays cleared through the set-up that starts every read.
    page.flag(S("chkRwFlag_Ribbon"))->checked = false;
    // SetUpForModel is run again, as before every read, to show it keeps the user's choice.
    page.SetUpForModel(env);
    EXPECT_FALSE(page.flag(S("chkRwFlag_Ribbon"))->checked);
}

TEST(PrintSpeed, FirstRuleThatAppliesWins)
{
    struct Case {
        PageEnv env;
        const char *dpi;
        const char *last;
        // count is the number of speed items: the list runs from 2 up to last, so 12 gives 11
        // items and 6 gives 5.
        int count;
    };
    PageEnv keyParams = EnvOf("VX-D430K", 2, {}, {S("ModelGroupKeyParams")});
    const Case cases[] = {
        {EnvOf("VX-M400T", 2), "203", "12", 11},                                          // list A
        {EnvOf("X", 2, {S("FTNNo_PrintSpeed_WithNoDpi__AA_From0000To0012")}), "600", "12", 11},
        {EnvOf("X", 2, {S("FTNNo_SpeedType1")}), "300", "6", 5},
        {EnvOf("X", 2, {S("FTNNo_SpeedType1")}), "203", "8", 7},
        {EnvOf("X", 2, {S("FTNNo_SpeedType2")}), "203", "8", 7},
        {EnvOf("VX-D240T", 2), "203", "8", 7},                                            // list B
        {EnvOf("VX-M200T", 2), "203", "5", 4},                                            // list C
        {keyParams, "203", "6", 5},                                                       // D by group
        {EnvOf("VX-I610N", 2), "203", "14", 13},                                          // list H
        {EnvOf("VX-I430T", 2), "300", "10", 9},                                           // list M
        {EnvOf("VX-D240T", 2), "300", "4", 3},                                            // none at 300
        {EnvOf("VX-D360T", 2), "600", "6", 5},                                            // list O
    };
    for (const Case &c : cases) {
        ParamPage page = pageFor(c.env);
        // Speed choices depend on the resolution, so they are built for each case's dpi.
        page.SetSpeedChoices(QLatin1String(c.dpi));
        const QStringList items = Items(page.row(S("cmbPrintSpeed")));
        ASSERT_EQ(items.size(), c.count) << qPrintable(c.env.model) << " " << c.dpi;
        EXPECT_EQ(items.first(), S("2"));
        EXPECT_EQ(items.last(), QLatin1String(c.last)) << qPrintable(c.env.model);
    }
}

TEST(DensityRange, FollowsThePrinterLanguage)
{
    ParamPage page = pageFor(EnvOf("VX-D220T", 2));
    // ZPL and DPL allow 0 to 30, TSPL and EPL 0 to 15, and an empty language text also gives 0 to
    // 30.
    const char *const languages[][2] = {{"ZPL", "0 to 30"}, {"TSPL", "0 to 15"}, {"EPL", "0 to 15"},
                                        {"DPL", "0 to 30"}, {"", "0 to 30"}};
    for (const auto &l : languages) {
        // The protocol combo is refilled with a single entry and index 0 selects it, so only that
        // text is seen.
        FillComboFromTexts(&page.row(S("cmbProtocol"))->combo, {QLatin1String(l[0])});
        page.row(S("cmbProtocol"))->combo.index = 0;
        page.SetDensityRange();
        EXPECT_EQ(page.DensityRangeText(), QLatin1String(l[1])) << l[0];
    }
}

TEST(PaperType, ContinuousPaperDisablesTheDependentBoxes)
{
    ParamPage page = pageFor(EnvOf("VX-D220T", 2));
    // The marker is an index into the paper sensor list; a negative value would mean the list has
    // no continuous entry.
    const int continuous = page.lists.paperSensorMarkers.continuous;
    ASSERT_GE(continuous, 0);
    page.row(S("cmbPaperSensor"))->combo.index = continuous;
    // With continuous paper, head-close and media power-up are disabled.
    page.PaperTypeReaction(false);
    EXPECT_FALSE(page.row(S("cmbZHeadClose"))->enabled);
    EXPECT_FALSE(page.row(S("cmbZMediaPowerUp"))->enabled);

    page.row(S("cmbPaperSensor"))->combo.index = page.lists.paperSensorMarkers.gap;
    page.row(S("cmbSensorSelect"))->combo.index = 0;
    // With gap paper and true passed, the sensor choice is moved to the transmissive entry.
    page.PaperTypeReaction(true);
    EXPECT_TRUE(page.row(S("cmbZHeadClose"))->enabled);
    EXPECT_EQ(page.row(S("cmbSensorSelect"))->combo.index, page.lists.sensorSelectMarkers.transmissive);

    // Models that allow head-close only for continuous paper.
    ParamPage only = pageFor(EnvOf("VX-D220T", 2, {S("FTNNo_ZHeadClose_PaperS_2_continuous_1"),
                                                   S("FTNNo_ZMediaPowerUp_PaperS_1")}));
    only.row(S("cmbPaperSensor"))->combo.index = only.lists.paperSensorMarkers.gap;
    // These features allow head-close only for continuous paper, so gap paper disables it while
    // media power-up stays enabled.
    only.PaperTypeReaction(false);
    EXPECT_FALSE(only.row(S("cmbZHeadClose"))->enabled);
    EXPECT_TRUE(only.row(S("cmbZMediaPowerUp"))->enabled);
}
