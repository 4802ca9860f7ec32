// The DPL row layout and the dynamic user-code rows.
#include "PageFixture.h"
#include "params/DynamicRows.h"
#include "params/RowLayout.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *t)
{
    return QString::fromLatin1(t);
}

// Records the last visibility and top it was given; a top of -1 means layout never placed it.
struct FakeControl : LayoutControl {
    bool shown = true;
    int top = -1;
    void setShown(bool s) override { shown = s; }
    void setTop(int t) override { top = t; }
};

// isEdit comes from the constructor, so a test can hand in a control that is not an edit.
struct FakeEdit : DynamicControl {
    bool edit = true;
    QString text;
    explicit FakeEdit(bool e = true) : edit(e) {}
    void setShown(bool) override {}
    void setTop(int) override {}
    bool isEdit() const override { return edit; }
    void setValueText(const QString &t) override { text = t; }
    QString valueText() const override { return text; }
};

} // namespace

TEST(RowLayout, HiddenUserCodeRowsLeaveNoGap)
{
    FakeControl codes, soh, width, offset;
    TObj_Ult_PrtParaManage manage;
    auto add = [&](FakeControl *c, int height, bool visible) {
        auto row = std::make_unique<TObj_Ult_PrtPara>();
        row->AddControl(c);
        row->height = height;
        row->visible = visible;
        manage.AddRow(std::move(row));
    };
    add(&codes, 21, true);
    add(&soh, 21, false);
    add(&width, 21, true);
    add(&offset, 21, true);
    // Worked layout: starting at 10, each shown row takes its height plus 6, so width sits at
    // 10+21+6=37, offset at 37+27=64, and the returned bottom is 64+27=91.
    const int bottom = manage.Layout(10);
    // The hidden soh row adds nothing, so width follows codes directly.
    EXPECT_EQ(width.top, 10 + 21 + 6);
    EXPECT_EQ(offset.top, width.top + 27);
    EXPECT_FALSE(soh.shown);
    EXPECT_EQ(manage.shownCount(), 3);
    EXPECT_EQ(bottom, offset.top + 27);
    manage.ClearRows();
    EXPECT_TRUE(manage.rows().empty());
}

// The feature list turns on the custom control-code set and a get/set style for STX only.
TEST(DplRows, UserCodeRowsShowOnlyForTheCustomSet)
{
    const QStringList features = {S("FTNNo_DplControlCodes_ValueSome__01_custom_IsY"),
                                  S("FTNNo_DplUserCodeStx_GetAndSetStyle__01_RIsY_WIsY")};
    ParamPage page;
    page.SetUpForModel(EnvOf("VX-D200V", 1, features, {S("ModelGroupVersionProbe")}));
    ParamRow *codes = page.row(S("cmbDControlCodes"));
    ASSERT_EQ(codes->combo.items.size(), 4);
    codes->combo.index = 0;
    // The combo index is read only when the rows are relaid, so each change must be followed by
    // this call.
    page.RelayDplRows();
    EXPECT_FALSE(page.row(S("DynamicPara_UserCodeSoh"))->visible);
    codes->combo.index = 3; // custom
    page.RelayDplRows();
    EXPECT_TRUE(page.row(S("DynamicPara_UserCodeSoh"))->visible);
    // Rows follow their own features.
    EXPECT_FALSE(page.row(S("DynamicPara_UserCodeSoh"))->enabled);
    EXPECT_TRUE(page.row(S("DynamicPara_UserCodeStx"))->enabled);
}

TEST(DplRows, ValueEditTakesHexDigitsAndUpperCases)
{
    // Hex digits in either case and backspace pass the key filter.
    for (char c : {'0', '9', 'a', 'F', '\b'})
        EXPECT_TRUE(DynamicCodeKeyAllowed(QChar::fromLatin1(c))) << c;
    for (char c : {'g', 'G', ' ', '-'})
        EXPECT_FALSE(DynamicCodeKeyAllowed(QChar::fromLatin1(c))) << c;
    // Leaving the edit upper-cases its hex text.
    EXPECT_EQ(DynamicCodeOnLeave(S("1b")), S("1B"));
}

TEST(DplRows, RowsOwnOnlyEdits)
{
    TObj_Ult_DynamicPara row;
    row.AddControl(std::make_unique<TObj_Ult_CtlOfDynamicPara>(std::make_unique<FakeEdit>(), false));
    row.AddControl(std::make_unique<TObj_Ult_CtlOfDynamicPara>(std::make_unique<FakeEdit>(), true));
    row.valueControl()->SetValueText(S("1B"));
    EXPECT_EQ(row.valueControl()->GetValueText(), S("1B"));
    // A control whose isEdit is false makes the constructor throw std::invalid_argument.
    EXPECT_THROW(TObj_Ult_CtlOfDynamicPara(std::make_unique<FakeEdit>(false), false), std::invalid_argument);
}
