// Value lists of media and printing: ribbon, media power-up and head-close actions,
// paper sensor, sensor select, print modes, DPL control codes, reprint after error.
#include "model/ValueList.h"
#include "model/ValueLists.h"

namespace {
// Builds a QString from Latin-1 text, for the fixed codes and labels below.
QString lit(const char *text) { return QString::fromLatin1(text); }
} // namespace

QString ValueLists::pickCode(const QString &word, const QString &digit) const
{
    // Key-parameter models get the digit form and all others the word form, for example "1"
    // against "on".
    return usesKeyParams() ? digit : word;
}

void ValueLists::BuildRibbon(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Key-parameter models get numbered ON and OFF entries and skip the feature test below.
    if (usesKeyParams()) {
        *list << lit("1=ON") << lit("0=OFF");
        return;
    }
    list->append(lit("on=ON"));
    // Models with this feature key keep only the "on" entry.
    if (!m_context.has("FTNNo_IsRibbon_Cmb1"))
        list->append(lit("off=OFF"));
}

bool ValueLists::leavesOutCalibration() const
{
    // Calibration is left out for models with this feature key and for members of the
    // key-parameter lead group.
    return m_context.has("FTNNo_cmbZMediaPowerUp2_SupportStyle__02_IsN") ||
           m_context.in("ModelGroupKeyParamsLead");
}

void ValueLists::buildFeedActions(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // The order is Feed, then Calibration when it is kept, then None, so the index of None is 1 or
    // 2.
    list->append(MakeEntry(CodeFeed(), m_context.tr("cmbZMediaPowerUp1")));
    if (!leavesOutCalibration())
        list->append(MakeEntry(CodeCalibration(), m_context.tr("cmbZMediaPowerUp2")));
    list->append(MakeEntry(CodeNone(), m_context.tr("cmbZMediaPowerUp4")));
}

void ValueLists::BuildMediaPowerUp(QStringList *list) const
{
    // Media power-up and head-close offer the same actions.
    buildFeedActions(list);
}

void ValueLists::BuildHeadClose(QStringList *list) const
{
    buildFeedActions(list);
}

void ValueLists::appendPaperSensorEntry(QStringList &list, const QString &code, const char *displayKey,
                                        int PaperSensorMarkers::*marker)
{
    // Records the index the entry is about to take before appending it, through the member
    // pointer. For example, an empty list gives marker 0.
    paperSensorMarkers.*marker = int(list.size());
    list.append(MakeEntry(code, m_context.tr(displayKey)));
}

// The feature keys add their entries one after the other, so a model with several
// of them gets all their entries and the markers of the last one added.
void ValueLists::BuildPaperSensor(QStringList *list, int mode)
{
    if (!list)
        return;
    list->clear();
    // Markers are reset to their defaults, so markers for entries not added this time hold no
    // stale index.
    paperSensorMarkers = {};
    using M = PaperSensorMarkers;
    const char *fourthKey = "Lang_All_00210094_12";
    bool matched = false;
    // Only the connected-model mode consults the feature keys; any other mode goes straight to the
    // generic list below.
    if (mode == ForConnectedModel) {
        if (m_context.has("FTNNo_PaperSensor_Cmb1")) {
            appendPaperSensorEntry(*list, CodeGap(), "cmbPaperSensor2", &M::gap);
            appendPaperSensorEntry(*list, CodeContinuous(), "cmbPaperSensor4", &M::continuous);
            matched = true;
        }
        if (m_context.has("FTNNo_PaperSensor_Cmb2")) {
            appendPaperSensorEntry(*list, CodeGap(), "cmbPaperSensor2", &M::gap);
            appendPaperSensorEntry(*list, CodeContinuous(), "cmbPaperSensor4", &M::continuous);
            appendPaperSensorEntry(*list, CodeFourthSensor(), fourthKey, &M::fourth);
            matched = true;
        }
        // Example of several keys at once: a model with Cmb1 and Cmb3 gets gap 0, continuous 1,
        // black mark 2, continuous 3 and fourth 4. The markers end as gap 0, continuous 3, black
        // mark 2 and fourth 4.
        if (m_context.has("FTNNo_PaperSensor_Cmb3") || m_context.in("ModelGroupKeyParams")) {
            appendPaperSensorEntry(*list, CodeBlackMark(), "cmbPaperSensor3", &M::blackMark);
            appendPaperSensorEntry(*list, CodeContinuous(), "cmbPaperSensor4", &M::continuous);
            appendPaperSensorEntry(*list, CodeFourthSensor(), fourthKey, &M::fourth);
            matched = true;
        }
    }
    if (matched)
        return;
    // This generic list is used when no key matched, in the order continuous, black mark, gap.
    appendPaperSensorEntry(*list, CodeContinuous(), "cmbPaperSensor4", &M::continuous);
    appendPaperSensorEntry(*list, CodeBlackMark(), "cmbPaperSensor3", &M::blackMark);
    appendPaperSensorEntry(*list, CodeGap(), "cmbPaperSensor2", &M::gap);
}

void ValueLists::BuildSensorSelect(QStringList *list, int mode)
{
    if (!list)
        return;
    list->clear();
    sensorSelectMarkers = {};
    // Usually automatic is 0, transmissive 1 and reflective 2. For a transmissive-only model the
    // single entry is transmissive at 0, and the other two markers keep their reset values.
    const bool transmissiveOnly = mode == ForConnectedModel && m_context.has("FTNNo_SensorSelect_Type1");
    if (!transmissiveOnly) {
        sensorSelectMarkers.automatic = int(list->size());
        list->append(MakeEntry(CodeSensorAuto(), m_context.tr("cmbSensorSelect2")));
    }
    sensorSelectMarkers.transmissive = int(list->size());
    list->append(MakeEntry(CodeTransmissive(), m_context.tr("cmbSensorSelect3")));
    if (!transmissiveOnly) {
        sensorSelectMarkers.reflective = int(list->size());
        list->append(MakeEntry(CodeReflective(), m_context.tr("cmbSensorSelect4")));
    }
}

void ValueLists::BuildZPrintMode(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    list->append(MakeEntry(lit("1"), m_context.tr("cmbAction4")));
    // The rotary-cutter entry "5" sits second, between codes 1 and 2, for version-probe or
    // key-parameter models.
    if (m_context.in("ModelGroupVersionProbe") || m_context.in("ModelGroupKeyParams"))
        list->append(MakeEntry(lit("5"), RotaryCutterText()));
    list->append(MakeEntry(lit("2"), m_context.tr("cmbAction2")));
    list->append(MakeEntry(lit("3"), m_context.tr("cmbAction3")));
}

void ValueLists::BuildReducedPrintMode(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // Models outside the reduced group get an empty list.
    if (m_context.in("ModelGroupReduced"))
        list->append(MakeEntry(lit("1"), m_context.tr("cmbThermalTransfer")));
}

void ValueLists::BuildReducedRibbon(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    if (m_context.in("ModelGroupReduced"))
        *list << lit("1=ON") << lit("0=OFF");
}

// DPL printers of the key-number family take the digits whatever the model.
void ValueLists::BuildDplControlCodes(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    // The digit or word choice depends only on protocol generation 1. Generation 1 gives "0", "1",
    // "2" and "4"; other generations give "standard", "alternate", "alternate-2" and "custom".
    const bool digits = m_context.protocolGeneration == 1;
    auto code = [digits](const char *word, const char *digit) { return lit(digits ? digit : word); };
    list->append(MakeEntry(code("standard", "0"), m_context.tr("cmbDControlCodes1")));
    list->append(MakeEntry(code("alternate", "1"), m_context.tr("cmbDControlCodes2")));
    list->append(MakeEntry(code("alternate-2", "2"), m_context.tr("cmbDControlCodes3")));
    // The custom entry appears only for models with this feature key.
    if (m_context.has("FTNNo_DplControlCodes_ValueSome__01_custom_IsY"))
        list->append(MakeEntry(code("custom", "4"), m_context.tr("Lang_All_00210352_11")));
}

void ValueLists::BuildReprintAfterError(QStringList *list) const
{
    if (!list)
        return;
    list->clear();
    const bool digits = m_context.protocolGeneration == 1;
    // Generation 1 gives codes "1" and "0"; other generations give "on" and "off".
    list->append(MakeEntry(lit(digits ? "1" : "on"), m_context.tr("_Open")));
    list->append(MakeEntry(lit(digits ? "0" : "off"), m_context.tr("_Close")));
}
