// The post-print action choices and the code index tables used when reading.
#include "model/ValueLists.h"

namespace {
// Builds a QString from an ASCII code literal.
QString lit(const char *text) { return QString::fromLatin1(text); }
} // namespace

// Language ID 1028 gets fixed wording instead of the language-file text.
QString ValueLists::RotaryCutterText() const
{
    if (m_context.langId == QLatin1String("1028"))
        return QStringLiteral("旋刀裁切");
    return m_context.tr("Lang_All_00210167_14");
}

// codes and displays are filled in step, so index i of one belongs to index i of the other. The
// first matching blade type wins; for example, a model flagged with both type 1 and type 3 gets
// the type-1 list. A model with no flag gets tear, peel and cutter.
PostPrintActions ValueLists::BuildPostPrintActions() const
{
    PostPrintActions actions;
    auto add = [&](const char *code, const QString &display) {
        actions.codes.append(lit(code));
        actions.displays.append(display);
    };
    const QString tear = m_context.tr("cmbAction2");
    const QString peel = m_context.tr("cmbAction3");
    const QString cutter = m_context.tr("cmbAction4");
    if (m_context.has("FTNNo_BlType1")) {
        add("tear", tear);
        add("peel", peel);
        add("cutter", cutter);
        // The roll cutter is added after the plain cutter, and only for type-1 models that carry
        // this extra flag.
        if (m_context.has("FTNNo_BlType__ContainsCutter_Roll"))
            add("roll_cutter", RotaryCutterText());
    } else if (m_context.has("FTNNo_BlType2")) {
        add("tear", tear);
        add("cutter", cutter);
    } else if (m_context.has("FTNNo_BlType3")) {
        add("tear", tear);
        add("peel", peel);
        add("cutter", cutter);
        // Type 3 alone offers "none", placed last.
        add("none", m_context.tr("cmbAction1"));
    } else if (m_context.has("FTNNo_BlType4")) {
        add("tear", tear);
        add("peel", peel);
        add("roll_cutter", RotaryCutterText());
    } else {
        add("tear", tear);
        add("peel", peel);
        add("cutter", cutter);
    }
    return actions;
}

// Each table lists the codes in read-index order, so position 0 is the code for index 0. An index
// outside 0..9 gives an empty list.
QStringList ValueLists::CodeIndexTable(int index) const
{
    switch (index) {
    case 0:
        return {lit("on"), lit("off")};
    case 1:
        return {lit("gap"), lit("black_mark"), lit("continuous")};
    case 2:
        return {lit("off"), lit("tear"), lit("peel"), lit("cutter")};
    case 3:
        return {lit("fixed"), lit("auto")};
    case 4:
        // Leaving out "calibration" moves "none" from position 2 to position 1.
        if (leavesOutCalibration())
            return {lit("feed"), lit("none")};
        return {lit("feed"), lit("calibration"), lit("none")};
    case 5:
        return {lit("standard"), lit("alternate"), lit("alternate-2")};
    case 6:
        return {lit("tear"), lit("peel"), lit("cutter")};
    case 7:
        return {lit("wpa"), lit("wep1"), lit("wep2")};
    case 8:
        return {lit("ap"), lit("sta")};
    case 9:
        return {lit("auto"), lit("transmissive"), lit("reflective")};
    default:
        return {};
    }
}
