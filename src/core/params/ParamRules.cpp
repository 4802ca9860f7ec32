// The rules that follow the printer's own values: the print-speed choices per
// resolution and model, the density range per printer language and the paper-type
// reaction of the power-up, head-close and sensor boxes.
#include "params/ParamPage.h"

#include "lang/LangFile.h"
#include "model/ModelGroups.h"
#include "model/ModelLists.h"

namespace
{

// Both ends are included, e.g. range(2, 4) gives 2, 3, 4; from above to gives an empty list.
QStringList range(int from, int to)
{
    QStringList list;
    for (int v = from; v <= to; ++v)
        list.append(QString::number(v));
    return list;
}

// One speed list for one resolution: the list letter, whether the shown model or the model is
// looked up in it, and its top speed.
struct SpeedStep {
    const char *dpi;
    char list;
    bool shownModel;
    int top;
};

// Searched in order; the first entry with the resolution and a matching model decides the list.
const SpeedStep speedSteps[] = {
    {"203", 'B', true, 8},   {"203", 'C', false, 5},  {"203", 'D', false, 6},  {"203", 'E', false, 7},
    {"203", 'F', false, 8},  {"203", 'G', false, 12}, {"203", 'H', false, 14}, {"300", 'I', true, 6},
    {"300", 'J', false, 5},  {"300", 'K', false, 6},  {"300", 'L', false, 8},  {"300", 'M', false, 10},
    {"300", 'N', false, 12}, {"600", 'O', false, 6},
};

QStringList speedChoices(const PageEnv &env, const QString &dpi)
{
    if (env.has("FTNNo_PrintSpeed_WithNoDpi__AA_From0000To0012") ||
        InModelList(env.shownModel, SpeedList('A')))
        return range(2, 12);
    if (env.has("FTNNo_SpeedType1")) {
        if (dpi == QLatin1String("203"))
            return range(2, 8);
        if (dpi == QLatin1String("300"))
            return range(2, 6);
    }
    if (env.has("FTNNo_SpeedType2") && dpi == QLatin1String("203"))
        return range(2, 8);
    QStringList list = range(2, 4);
    for (const SpeedStep &step : speedSteps) {
        if (dpi != QLatin1String(step.dpi))
            continue;
        const QString model = step.shownModel ? env.shownModel : env.model;
        bool member = InModelList(model, SpeedList(step.list));
        // List D also takes the key-parameter models that it does not name itself.
        if (step.list == 'D' && !member)
            member = env.in("ModelGroupKeyParams");
        if (member)
            return list + range(5, step.top);
    }
    return list;
}

} // namespace

void ParamPage::SetSpeedChoices(const QString &dpi)
{
    ParamRow *speed = row("cmbPrintSpeed");
    const QString before = speed->combo.currentText();
    // Refilling loses the selection, so the text chosen before is picked again from the new list.
    FillComboFromTexts(&speed->combo, speedChoices(env, dpi));
    SelectComboByText(&speed->combo, before);
}

void ParamPage::SetDensityRange()
{
    const QString language = row("cmbProtocol")->combo.currentText();
    densityMin = 0;
    // TSPL and EPL take 0 to 15; any other language, an empty one included, takes 0 to 30.
    densityMax = language == QLatin1String("TSPL") || language == QLatin1String("EPL") ? 15 : 30;
}

QString ParamPage::DensityRangeText() const
{
    const QString pattern = LangText(QStringLiteral("Lang_RangeFromTo"));
    // With no language text the built-in pattern gives, e.g., "0 to 15".
    return (pattern.isEmpty() ? QStringLiteral("%1 to %2") : pattern).arg(densityMin).arg(densityMax);
}

void ParamPage::AdaptToResolution(const QString &dpi)
{
    units.dpi = dpi;
    ParamRow *dpiRow = row("cmbDpi");
    // The resolution combo then holds only the value read, and it is selected.
    FillComboFromTexts(&dpiRow->combo, {dpi});
    dpiRow->combo.index = 0;
    SetSpeedChoices(dpi);
}

QString ParamPage::SimplePairingNoteKey() const
{
    return row("cmbBtSimplePairing")->enabled ? QStringLiteral("Lang_All_00010024_11")
                                              : QStringLiteral("Lang_All_00010023_11");
}

// Each dependent box starts enabled. The always key keeps it enabled, the only-continuous key
// enables it just for continuous paper, and otherwise it is enabled just for paper that is not
// continuous. A negative continuous marker never counts as continuous paper.
void ParamPage::PaperTypeReaction(bool afterRead)
{
    ParamRow *paper = row("cmbPaperSensor");
    const int continuous = lists.paperSensorMarkers.continuous;
    const bool continuousShown = continuous >= 0 && paper->combo.index == continuous;
    struct Dependent {
        ControlName control;
        const char *alwaysKey, *onlyContinuousKey;
    };
    const Dependent dependents[] = {
        {"cmbZHeadClose", "FTNNo_ZHeadClose_PaperS_1", "FTNNo_ZHeadClose_PaperS_2_continuous_1"},
        {"cmbZMediaPowerUp", "FTNNo_ZMediaPowerUp_PaperS_1", "FTNNo_ZMediaPowerUp_PaperS_2_continuous_1"},
    };
    for (const Dependent &d : dependents) {
        ParamRow *box = row(d.control);
        box->enabled = true;
        if (env.has(d.alwaysKey))
            continue;
        if (env.has(d.onlyContinuousKey))
            box->enabled = continuousShown;
        else
            box->enabled = !continuousShown;
    }
    // The sensor is chosen only after a read, and never when the model has this flag.
    if (!afterRead || env.has("FTNNo_SensorSelect_PaperS_1"))
        return;
    // Label paper (gap or black mark) senses best with its own sensor; the rest with
    // the table's general default.
    const SensorSelectMarkers &sensors = lists.sensorSelectMarkers;
    const PaperSensorMarkers &papers = lists.paperSensorMarkers;
    const int index = paper->combo.index;
    int target = -1;
    if (index >= 0 && index == papers.gap)
        target = sensors.transmissive;
    else if (index >= 0 && index == papers.blackMark)
        target = sensors.reflective;
    else
        target = sensors.automatic;
    ParamRow *sensor = row("cmbSensorSelect");
    // A target of -1 or past the combo's items leaves the sensor selection as it was.
    if (target >= 0 && target < sensor->combo.items.size())
        sensor->combo.index = target;
}
