// The feature check: first matching key, comma-framed membership, the ribbon key.
#include "model/FTNClass.h"
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

#include <gtest/gtest.h>

namespace
{

// Preloaded into an out-list before a call, so the test can tell whether the call overwrote or
// cleared the list instead of leaving it alone.
const QString Stale = QStringLiteral("stale text");

// Sets the global current model for one scope: the constructor stores the model that was current
// and then sets the new one, and the destructor puts the stored one back, so a test that changes
// the model leaves no trace for later tests.
class CurrentModelGuard
{
public:
    // m_saved is initialised before the constructor body runs, so it holds the model that was
    // current before SetFTNCurrentModel replaces it.
    explicit CurrentModelGuard(const QString &model) : m_saved(FTNCurrentModel())
    {
        SetFTNCurrentModel(model);
    }
    ~CurrentModelGuard() { SetFTNCurrentModel(m_saved); }

private:
    QString m_saved;
};

} // namespace

// Key lookup is exact and case-sensitive. Lowercase, a trailing space, a shortened key and a key
// without its prefix all miss, and a miss gives false and leaves the out-list empty rather than
// stale.
TEST(FeatureCheck, KeysCompareExactlyAndUnknownKeysGiveFalseWithAnEmptyList)
{
    const QString model = QStringLiteral("VX-I400T");
    ASSERT_TRUE(FTNCheckModel(QStringLiteral("FTNNo_HLCD"), model));
    const char *misses[] = {"FTNNo_NoSuchFeature", "", "ftnno_hlcd", "FTNNo_HLCD ", "FTNNo_HLC", "HLCD"};
    for (const char *key : misses) {
        QString list = Stale;
        EXPECT_FALSE(FTNCheckModel(QString::fromLatin1(key), model, &list)) << key;
        EXPECT_TRUE(list.isEmpty()) << key;
    }
}

// For a known key the out-list gets the key's whole list whether the model is listed, is not
// listed, or is empty, so the list does not depend on the answer.
TEST(FeatureCheck, AKnownKeyHandsBackItsListForMembersAndOthers)
{
    for (const char *model : {"VX-I400T", "VX-R80T", ""}) {
        QString list = Stale;
        FTNCheckModel(QStringLiteral("FTNNo_HLCD"), QString::fromLatin1(model), &list);
        EXPECT_EQ(list, FTNKeyList(QStringLiteral("FTNNo_HLCD"))) << model;
    }
}

// A name is a member only when it appears as a whole entry framed by commas on both sides.
// Partial, case-changed and space-padded names miss.
TEST(FeatureCheck, MembershipIsExactPerCommaFramedEntry)
{
    struct Case {
        const char *model;
        bool member;
    };
    // FTNNo_SpeedType1 lists VX-D200V and VX-D210V.
    const Case cases[] = {
        {"VX-D200V", true},          {"VX-D210V", true},
        {"VX-D200", false},  // a leading part of a listed name
        {"X-D200V", false},  // a trailing part
        {"vx-d200v", false}, // case differs
        {"VX-D200V ", false},        {"", false},
        {"VX-D200V,VX-D210V", true}, // the needle is plain text: two adjacent entries match as one
    };
    for (const Case &c : cases)
        EXPECT_EQ(FTNCheckModel(QStringLiteral("FTNNo_SpeedType1"), QString::fromLatin1(c.model)), c.member)
            << c.model;
}

TEST(FeatureCheck, TheCommaRuleOnEdgeShapedLists)
{
    // The comment line is skipped and every key line makes its own entry, so both FTNNo_Dup lines
    // are kept. That gives seven entries, as the next line asserts.
    const QList<FeatureEntry> table = ParseFeatureTable("# comment\n"
                                                        "FTNNo_A=,AB,\n"
                                                        "FTNNo_Open=,P,Q\n"
                                                        "FTNNo_Hole=,P,,Q,\n"
                                                        "FTNNo_None=,\n"
                                                        "FTNNo_Dup=,P,\n"
                                                        "FTNNo_Dup=,Q,\n"
                                                        "FTNNo_Blank=,Big Printer 2,\n");
    ASSERT_EQ(table.size(), 7);
    struct Case {
        const char *key;
        const char *model;
        bool member;
    };
    // FTNNo_Hole's ",," holds an empty entry, which is why the empty name is found there.
    // FTNNo_Blank shows that spaces inside a name are part of it and only the whole name matches.
    const Case cases[] = {
        {"FTNNo_A", "AB", true},
        {"FTNNo_A", "A", false}, // a two-letter name is not its three-letter one
        {"FTNNo_Open", "P", true},
        {"FTNNo_Open", "Q", false}, // the last name lacks its closing comma
        {"FTNNo_Hole", "", true},
        {"FTNNo_None", "", false}, // only an empty entry holds the empty name
        {"FTNNo_Dup", "P", true},
        {"FTNNo_Dup", "Q", false}, // the first entry of a key answers
        {"FTNNo_Blank", "Big Printer 2", true},
        {"FTNNo_Blank", "Big", false},
    };
    for (const Case &c : cases) {
        QString list;
        EXPECT_EQ(FeatureTableCheck(table, QString::fromLatin1(c.key), QString::fromLatin1(c.model), &list),
                  c.member)
            << c.key << " / " << c.model;
        // Every key in this table is known, so the list is filled even for the cases whose answer
        // is false.
        EXPECT_FALSE(list.isEmpty()) << c.key;
    }
}

// Every distinct key of the built-in table gives false for the empty name. By the comma rule
// above, this holds only while no list in the table has an empty entry like FTNNo_Hole's.
TEST(FeatureCheck, AnEmptyModelHasNoFeatureOfTheHouseTable)
{
    for (const QString &key : FTNDistinctKeys())
        EXPECT_FALSE(FTNCheckModel(key, QString())) << qPrintable(key);
}

// The key is expected to appear in exactly two rows of the built-in table. The list that comes
// back must be the first row's list, and FTNKeysOf must name the key once, not once per row.
TEST(FeatureCheck, TheDuplicatedKeyAnswersFromItsFirstEntry)
{
    const QString key = QStringLiteral("FTNNo_Tmp_Down_CleanBufWhenFinishStyle__01_IsY");
    QList<int> positions;
    // The whole table is scanned, so every position of the key is collected and not only the
    // first.
    for (int i = 0; i < FTNKeyTable().size(); ++i) {
        if (FTNKeyTable().at(i).key == key)
            positions.append(i);
    }
    ASSERT_EQ(positions.size(), 2);
    QString list;
    FTNCheckModel(key, QStringLiteral("VX-I650V"), &list);
    EXPECT_EQ(list, FTNKeyTable().at(positions.first()).list);
    EXPECT_EQ(FTNKeysOf(QStringLiteral("VX-I650V")).count(key), 1) << "a key is reported once";
}

// The ribbon key answers membership like any other key, but unlike the key in the earlier list
// test it always leaves the out-list empty, even for a listed model.
TEST(FeatureCheck, TheRibbonKeyNeverHandsBackItsList)
{
    // The model bound to TFTNQelm must not be empty, so that the loop below also covers a named
    // model.
    const QString bound = FTNQelmModel();
    ASSERT_FALSE(bound.isEmpty());
    const QString ribbonList = FTNKeyList(FTNKeyIsRibbon);
    for (const QString &model : {bound, QStringLiteral("VX-D220T"), QStringLiteral("VX-R80T"), QString()}) {
        QString list = Stale;
        EXPECT_EQ(FTNCheckModel(FTNKeyIsRibbon, model, &list), InModelList(model, ribbonList))
            << qPrintable(model);
        EXPECT_TRUE(list.isEmpty()) << qPrintable(model);
    }
    // The bound model answers through TFTNQelm, whose flag is its own membership.
    const TFTNQelm qelm;
    // A TFTNQelm reports the bound model as its name, and each of its flags equals the model's
    // membership in that key's list.
    EXPECT_EQ(qelm.GetModelName(), bound);
    EXPECT_EQ(qelm.IsRibbon, InModelList(bound, ribbonList));
    EXPECT_EQ(qelm.IsScreenFile, InModelList(bound, FTNKeyList(QStringLiteral("FTNNo_IsScreenFile"))));
}

// Before any name is set, both flags are true. Each SetModelName call works out both flags again
// from the new name.
TEST(FeatureCheck, FeatureObjectsRefreshTheirFlagsWhenTheNameIsSet)
{
    TFTNBaseQelm object;
    EXPECT_TRUE(object.IsRibbon);
    EXPECT_TRUE(object.IsScreenFile);
    object.SetModelName(QStringLiteral("VX-R80T")); // neither ribbon nor screen files
    EXPECT_FALSE(object.IsRibbon);
    EXPECT_FALSE(object.IsScreenFile);
    object.SetModelName(QStringLiteral("VX-I430T")); // both
    EXPECT_TRUE(object.IsRibbon);
    EXPECT_TRUE(object.IsScreenFile);
}

// FTNCheck answers for the global current model. Changing it inside the guarded block changes the
// answer, and the guard still restores the model it saved when it was built.
TEST(FeatureCheck, FTNCheckAsksForTheCurrentModel)
{
    const QString key = QStringLiteral("FTNNo_HLCD");
    {
        CurrentModelGuard current(QStringLiteral("VX-I400T"));
        EXPECT_TRUE(FTNCheck(key));
        SetFTNCurrentModel(QStringLiteral("VX-R80T"));
        EXPECT_FALSE(FTNCheck(key));
    }
    // This guard clears the current model until the end of the test. With no model, FTNCheck is
    // false but still hands back the key's list.
    CurrentModelGuard none{QString()};
    QString list = Stale;
    EXPECT_FALSE(FTNCheck(key, &list));
    EXPECT_EQ(list, FTNKeyList(key));
}

// The table alone does not grant the ribbon to the lead model. Callers OR the key check with group
// membership, and the group answers true.
TEST(FeatureCheck, KeyOrGroupCallersGrantTheFeatureToGroupMembers)
{
    // The parameter page shows the ribbon for "FTNNo_IsRibbon" or ModelGroupKeyParamsLead.
    const QString lead = QStringLiteral("VX-D420K");
    ASSERT_TRUE(InModelList(lead, ModelGroupKeyParamsLead()));
    EXPECT_FALSE(FTNCheckModel(FTNKeyIsRibbon, lead)) << "the table itself does not list the lead model";
    EXPECT_TRUE(FTNCheckModel(FTNKeyIsRibbon, lead) || InModelList(lead, ModelGroupKeyParamsLead()));
    // The RFID tab: the key lists one model, the group two more.
    const QString rfid = QStringLiteral("VX-I800R");
    // The RFID key alone misses VX-I800R, while the RFID group holds it.
    EXPECT_FALSE(FTNCheckModel(QStringLiteral("FTNNo_RfidTest_SupportStyle__01_IsY"), rfid));
    EXPECT_TRUE(InModelList(rfid, ModelGroupRfidTest()));
}

// The copying variant fills both out-values on a hit. On a miss it still copies the asked name:
// "VX-R5", a leading part of "VX-R58", is not a member.
TEST(ModelGroups, TheCopyingVariantHandsBackListAndModel)
{
    QString list, model;
    EXPECT_TRUE(InModelList(QStringLiteral("VX-R58"), ModelGroupReduced(), &list, &model));
    EXPECT_EQ(list, ModelGroupReduced());
    EXPECT_EQ(model, QStringLiteral("VX-R58"));
    EXPECT_FALSE(InModelList(QStringLiteral("VX-R5"), ModelGroupReduced(), &list, &model));
    EXPECT_EQ(model, QStringLiteral("VX-R5"));
}
