// The product data holds together: every key and group names house models, the
// models' generations agree with the probe groups, the direct lists with resolutions.
#include "../protocol/CommandLayerFixture.h"

#include "model/FeatureTable.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"
#include "model/ModelLists.h"
#include "model/ModelNames.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

// Checks that the built-in product data agree with one another: the feature table, model groups,
// house models, alias table, shown model list, direct and speed lists, and the model constants.
// members() splits a comma-framed list into names and drops the empty pieces left by the outer
// commas, so ",A,B," gives A and B. expectFramed() and expectHouseModels() check the raw list
// text, and FindHouseModel() is the common test that a name is a real house model. One test uses
// the command-layer fixture to feed each model's recorded firmware text back and compare the
// probed generation.
QStringList members(const QString &list)
{
    return list.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

/// A list in the comma-framed form: framed at both ends, no empty entry, at least one name.
void expectFramed(const QString &what, const QString &list)
{
    // size() > 2 rules out "," and ",,", so a list that passes holds at least one character of a
    // name; ",A," passes with size 3.
    EXPECT_TRUE(list.size() > 2 && list.startsWith(QLatin1Char(',')) && list.endsWith(QLatin1Char(',')))
        << qPrintable(what) << ": " << qPrintable(list);
    // A doubled comma would produce an empty name that members() silently drops, so it is checked
    // on the raw text instead.
    EXPECT_FALSE(list.contains(QStringLiteral(",,"))) << qPrintable(what) << " has an empty entry";
}

void expectHouseModels(const QString &what, const QString &list)
{
    // Each name must resolve, and the message names both the list and the missing model.
    for (const QString &m : members(list))
        EXPECT_NE(FindHouseModel(m), nullptr) << qPrintable(what) << " names " << qPrintable(m);
}

QSet<QString> shownNames()
{
    // Building a QSet collapses duplicates, which lets the model-box test compare the set's size
    // with the list's size.
    const QStringList list = HousePrinterList();
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

TEST(ProductData, TheTableHas158EntriesWithOneKeyTwice)
{
    const QList<FeatureEntry> &table = FTNKeyTable();
    // ASSERT stops the test here, so the fixed indexes below cannot run past the end.
    ASSERT_EQ(table.size(), 158);
    // 157 distinct keys for 158 entries means exactly one key appears twice.
    EXPECT_EQ(FTNDistinctKeys().size(), 157);
    EXPECT_EQ(table.first().key, QStringLiteral("FTNNo_IsRibbon"));
    EXPECT_EQ(table.at(1).key, QStringLiteral("FTNNo_IsRibbon_Cmb1"));
    EXPECT_EQ(table.last().key, QStringLiteral("FTNNo_DplUserCodeCntby_GetAndSetStyle__01_RIsY_WIsY"));
    const QString dup = QStringLiteral("FTNNo_Tmp_Down_CleanBufWhenFinishStyle__01_IsY");
    // The duplicate sits at positions 146 and 147, and both entries must carry the same list.
    EXPECT_EQ(table.at(146).key, dup);
    EXPECT_EQ(table.at(147).key, dup);
    EXPECT_EQ(table.at(146).list, table.at(147).list) << "either entry must give the same answer";
    for (const FeatureEntry &e : table)
        EXPECT_TRUE(e.key.startsWith(QLatin1String("FTNNo_"))) << qPrintable(e.key);
}

TEST(ProductData, EveryFeatureListNamesHouseModelsAndHasAMember)
{
    for (const FeatureEntry &e : FTNKeyTable()) {
        expectFramed(e.key, e.list);
        expectHouseModels(e.key, e.list);
    }
}

TEST(ProductData, GroupsNameHouseModelsInTheirStatedSizes)
{
    // ASSERT keeps the loop from passing vacuously on an empty group list.
    ASSERT_FALSE(ModelGroupNames().isEmpty());
    for (const QString &group : ModelGroupNames()) {
        expectFramed(group, ModelGroupList(group));
        expectHouseModels(group, ModelGroupList(group));
    }
    const struct {
        QString list;
        int size;
    } sizes[] = {
        {ModelGroupKeyParams(), 2},      {ModelGroupKeyParamsLead(), 1},   {ModelGroupNoTextParams(), 1},
        {ModelGroupReduced(), 1},        {ModelGroupVersionProbe(), 7},    {ModelGroupNoAlias(), 1},
        {ModelGroupCompactAbout(), 2},   {ModelGroupNameKeysSwapped(), 8}, {ModelGroupRfidTest(), 3},
        {ModelGroupFontTestDevice(), 2}, {ModelGroupLeadOrReduced(), 2},
    };
    // Sizes count names after splitting, so ",A,B," counts as 2.
    for (const auto &s : sizes)
        EXPECT_EQ(members(s.list).size(), s.size) << qPrintable(s.list);
    // value(0) does not fail on an empty list; the sizes checked above are what guarantee a member
    // here.
    const QString lead = members(ModelGroupKeyParamsLead()).value(0);
    EXPECT_EQ(lead, members(ModelGroupKeyParams()).value(0)) << "the lead is the first key-parameter model";
    // The combined group must be the lead model followed by the reduced model, in that order.
    EXPECT_EQ(members(ModelGroupLeadOrReduced()), (QStringList{lead, members(ModelGroupReduced()).value(0)}));
    for (const QString &m : members(ModelGroupReduced()))
        EXPECT_TRUE(InModelList(m, ModelGroupVersionProbe())) << "the reduced model is probed";
}

TEST(ProductData, HouseModelsSpanEveryKindInBothGenerations)
{
    // The list must hold at least 28 models; the loop sets no upper bound.
    ASSERT_GE(HouseModels().size(), 28);
    QSet<QString> names;
    QHash<QString, QSet<int>> generationsByKind;
    for (const HouseModel &m : HouseModels()) {
        EXPECT_FALSE(names.contains(m.name)) << qPrintable(m.name) << " twice";
        names.insert(m.name);
        // Resolution must be 203, 300 or 600 dpi, and generation must be 1 or 2.
        EXPECT_TRUE(m.dpi == 203 || m.dpi == 300 || m.dpi == 600) << qPrintable(m.name);
        EXPECT_TRUE(m.generation == 1 || m.generation == 2) << qPrintable(m.name);
        EXPECT_FALSE(m.firmware.isEmpty()) << qPrintable(m.name);
        // Collects the set of generations seen for each kind.
        generationsByKind[m.kind].insert(m.generation);
    }
    // Each of the four kinds must appear in both generation 1 and generation 2, and the size check
    // below rules out a fifth kind.
    for (const char *kind : {"desktop", "industrial", "mobile", "receipt"})
        EXPECT_EQ(generationsByKind.value(QString::fromLatin1(kind)), (QSet<int>{1, 2})) << kind;
    EXPECT_EQ(generationsByKind.size(), 4);
}

TEST_F(CommandLayerTest, EveryHouseModelProbesToItsRecordedGeneration)
{
    // open() comes from the command-layer fixture and runs before any reply is queued on link.
    open();
    for (const HouseModel &m : HouseModels()) {
        // A generation-1 model must belong to the version-probe group.
        if (m.generation == 1) {
            EXPECT_TRUE(InModelList(m.name, ModelGroupVersionProbe()))
                << "only probed models speak key frames";
        }
        link.reply(m.firmware.toLatin1()); // what the printer answers to "printer_version"
        // The probe reads the queued firmware text and must return the model's recorded
        // generation.
        EXPECT_EQ(ProbeModelProtocol(cmd, m.name), m.generation)
            << qPrintable(m.name) << " " << qPrintable(m.firmware);
        link.state().replies.clear(); // models that are not asked leave their answer unread
    }
}

TEST(ProductData, AliasesMapBrandNamesOntoHouseModels)
{
    // The table must hold exactly 23 pairs. A repeated brand name is reported because lookups
    // would only ever reach its first pair.
    ASSERT_EQ(AliasTable().size(), 23);
    QSet<QString> brands;
    for (const AliasPair &p : AliasTable()) {
        EXPECT_FALSE(brands.contains(p.brandName))
            << qPrintable(p.brandName) << " twice: the second is never reached";
        brands.insert(p.brandName);
        EXPECT_NE(FindHouseModel(p.baseName), nullptr)
            << qPrintable(p.brandName) << " -> " << qPrintable(p.baseName);
        // A pair that maps a name onto itself would rename nothing.
        EXPECT_NE(p.brandName, p.baseName);
    }
    // Every member of the no-alias group must appear as a brand name in the table.
    for (const QString &m : members(ModelGroupNoAlias()))
        EXPECT_TRUE(brands.contains(m)) << "the no-alias model is one the table would rename";
}

TEST(ProductData, TheModelBoxOffersEveryHouseModelAndOnlyHouseModels)
{
    const QStringList shown = HousePrinterList();
    EXPECT_EQ(shownNames().size(), shown.size()) << "no shown name twice";
    QSet<QString> bases;
    for (const QString &name : shown) {
        // Maps each shown name to its base name, and that base must be a house model.
        const QString base = NamesOfShownModel(name, nullptr).basName;
        EXPECT_NE(FindHouseModel(base), nullptr) << qPrintable(name) << " -> " << qPrintable(base);
        bases.insert(base);
    }
    // This is the reverse check: every house model must be the base of at least one shown name.
    for (const HouseModel &m : HouseModels())
        EXPECT_TRUE(bases.contains(m.name)) << qPrintable(m.name) << " cannot be chosen";
}

TEST(ProductData, DirectListsNameShownModelsAtTheirResolution)
{
    const QSet<QString> shown = shownNames();
    for (const QString &name : DirectModelListNames()) {
        expectFramed(name, DirectModelList(name));
        for (const QString &m : members(DirectModelList(name)))
            EXPECT_TRUE(shown.contains(m)) << qPrintable(name) << " names " << qPrintable(m);
    }
    // Speed lists A through O must be non-empty, and list P must be empty.
    for (char letter = 'A'; letter <= 'O'; ++letter)
        EXPECT_FALSE(SpeedList(letter).isEmpty()) << letter;
    EXPECT_TRUE(SpeedList('P').isEmpty());
    for (char letter = 'B'; letter <= 'O'; ++letter) {
        const int dpi = letter <= 'H' ? 203 : letter <= 'N' ? 300 : 600;
        for (const QString &m : members(SpeedList(letter))) {
            const HouseModel *model = FindHouseModel(NamesOfShownModel(m, nullptr).basName);
            ASSERT_NE(model, nullptr) << qPrintable(m);
            EXPECT_EQ(model->dpi, dpi) << "speed list " << letter << ": " << qPrintable(m);
        }
    }
    // The other-settings list holds exactly the first no-text-parameter model and the second
    // key-parameter model, in that order.
    EXPECT_EQ(members(OtherSettingsModelList()), (QStringList{members(ModelGroupNoTextParams()).value(0),
                                                              members(ModelGroupKeyParams()).value(1)}));
    // The production names must equal the split production list, and they must not be empty.
    EXPECT_EQ(ProductionModelNames(), members(ProductionModelList()));
    EXPECT_FALSE(ProductionModelNames().isEmpty());
    expectFramed(QStringLiteral("second list"), HouseSecondList());
    for (const QString &m : members(HouseSecondList()))
        EXPECT_TRUE(shown.contains(m)) << qPrintable(m);
}

TEST(ProductData, ModelConstantsPointAtModelsThatShowTheirFeature)
{
    // Each constant is checked against one fact: the bound model is in the ribbon list, the
    // default model has the auto-language support key, and the preset is among the shown names.
    EXPECT_TRUE(InModelList(FTNQelmModel(), FTNKeyList(FTNKeyIsRibbon)))
        << "the bound model is a ribbon model";
    EXPECT_TRUE(
        FTNCheckModel(QStringLiteral("FTNNo_ProtocolType_Auto_Support__01_IsY"), AutoLanguageDefaultModel()));
    EXPECT_TRUE(shownNames().contains(ModelChangeTestPreset()));
}

TEST(ProductData, ShowAndHidePairsNeverClaimTheSameModel)
{
    // Each pair is a show key followed by a hide key; no model listed under the first may pass the
    // second.
    const char *pairs[][2] = {
        {"FTNNo_N_BlackStudy", "FTNNo_Y_BlackStudy"},
        {"FTNNo_N_LabelStudy", "FTNNo_Y_LabelStudy"},
        {"FTNNo_ReprintAfterError_SupportStyle__01_IsY", "FTNNo_ReprintAfterError_SupportStyle__02_IsN"},
        {"FTNNo_wlan_Switch_1", "FTNNo_Port_WifiType1__N"},
        {"FTNNo_eth_Switch_1", "FTNNo_Port_ETHType1__N"},
        {"FTNNo_DataBits", "FTNNo_Port_ComType1__N"},
        {"FTNNo_Zlj_Zpl_GetAndSetIsY", "FTNNo_GetParaOfZpl_SupportStyle__02_IsN"},
        {"FTNNo_Zlj_Dpl_GetAndSetIsY", "FTNNo_tabDPL_0__N"},
        {"FTNNo_HLCD", "FTNNo_Rtc_SetIsY"}, // a display model has no clock button to set
    };
    for (const auto &pair : pairs) {
        const QString yes = QString::fromLatin1(pair[0]);
        const QString no = QString::fromLatin1(pair[1]);
        // Only models in the show key's list are checked, so a model listed under the hide key
        // alone passes.
        for (const QString &m : members(FTNKeyList(yes)))
            EXPECT_FALSE(FTNCheckModel(no, m)) << qPrintable(m) << " in " << pair[0] << " and " << pair[1];
    }
}
