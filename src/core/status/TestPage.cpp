#include "status/TestPage.h"

#include "model/ModelGroups.h"
#include "protocol/Vocabulary.h"

const QList<TestButton> &TestButtons()
{
    static const QList<TestButton> buttons = {
        {TestAction::CalibrateSensor, "btnCalibrateSensor", "calibrate"},
        {TestAction::FactoryDefault, "btnFactoryDefault", "factory-default"},
        {TestAction::ConfigPage, "btnConfigPage", "config-page"},
        {TestAction::SensorGraph, "btnPrintTestPage", "sensor-graph"},
        {TestAction::Pattern, "btnPrintModel", "pattern"},
        {TestAction::AdvancedCalibration, "Button12", "advanced-calibration"},
        {TestAction::CutterTest, "Button6", "cutter"},
        {TestAction::BuzzerTest, "Button8", "buzzer"},
        {TestAction::LearnWithPaper, "BtnHavePaperAutoLearn", "learn-paper"},
        {TestAction::LearnWithoutPaper, "BtnNoPaperAutoLearn", "learn-nopaper"},
        {TestAction::LearnBlackMark, "Button16", "learn-blackmark"},
        {TestAction::LearnLabel, "Button15", "learn-label"},
        {TestAction::DisplayLanguage, "btnDisplayLang", nullptr},
        {TestAction::RfidTest, "btnRfidTest", nullptr},
    };
    return buttons;
}

namespace {

/// A learning button with an explicit hide and show key: the show key wins; with
/// neither, the button is a factory-mode one.
bool studyVisible(const PrinterTraits &p, const char *hideKey, const char *showKey)
{
    if (p.has(QString::fromLatin1(showKey)))
        return true;
    if (p.has(QString::fromLatin1(hideKey)))
        return false;
    return p.factoryMode;
}

bool autoLearnVisible(const PrinterTraits &p, const char *featureKey)
{
    return p.has(QString::fromLatin1(featureKey)) || (p.factoryMode && !p.inReduced());
}

void applyRules(TestButtonState &b, const TestPageInput &in)
{
    const PrinterTraits &p = in.printer;
    const bool keyFrames = in.protocolGeneration == 1;
    switch (b.action) {
    case TestAction::CalibrateSensor:
    case TestAction::ConfigPage: b.visible = !p.inReduced(); break;
    case TestAction::FactoryDefault:
    case TestAction::Pattern: b.visible = true; break;
    case TestAction::SensorGraph: b.visible = !p.has(QStringLiteral("FTNNo_N_PrintTestPage")); break;
    case TestAction::AdvancedCalibration:
        b.visible = !p.inReduced() && !InModelList(p.model, in.secondPrinterList);
        b.enabled = !keyFrames;
        break;
    case TestAction::CutterTest: b.visible = p.has(QStringLiteral("FTNNo_CutTest")); break;
    case TestAction::BuzzerTest: b.visible = p.has(QStringLiteral("FTNNo_BuzzerTest")); break;
    case TestAction::LearnWithPaper:
        b.visible = autoLearnVisible(p, "FTNNo_HavePaperAutoLearn_SupportStyle__01_IsY");
        b.enabled = !keyFrames;
        break;
    case TestAction::LearnWithoutPaper:
        b.visible = autoLearnVisible(p, "FTNNo_NoPaperAutoLearn_SupportStyle__01_IsY");
        b.enabled = !keyFrames;
        break;
    case TestAction::LearnBlackMark: b.visible = studyVisible(p, "FTNNo_N_BlackStudy", "FTNNo_Y_BlackStudy"); break;
    case TestAction::LearnLabel: b.visible = studyVisible(p, "FTNNo_N_LabelStudy", "FTNNo_Y_LabelStudy"); break;
    case TestAction::DisplayLanguage:
        b.visible = p.factoryMode && p.has(QStringLiteral("FTNNo_btnDisplayLang"));
        break;
    case TestAction::RfidTest: b.visible = p.debugMode; break;
    }
}

} // namespace

QList<TestButtonState> ConfigureTestPage(const TestPageInput &input)
{
    QList<TestButtonState> states;
    int placed = 0;
    for (const TestButton &button : TestButtons()) {
        TestButtonState state{button.action};
        applyRules(state, input);
        if (state.visible) {
            state.top = (placed / 2) * (input.buttonHeight + 14) + 17;
            state.left = placed % 2 == 0 ? 23 : 2 * 23 + input.buttonWidth;
            ++placed;
        }
        states.append(state);
    }
    return states;
}

void DoAct(CommandLayer &cmd, TestAction action)
{
    const bool keyFrames = cmd.ProtocolGeneration == 1;
    const auto learnAfter = [&cmd](const QString &sensor) {
        cmd.SetValue(Key::media_sensor, sensor);
        cmd.DoAction(Act::locat_learn);
    };
    switch (action) {
    case TestAction::CalibrateSensor: cmd.DoAction(keyFrames ? Act::locat_learn : Act::calibrate_sensor); break;
    case TestAction::FactoryDefault: cmd.DoAction(Act::factory_default); break;
    case TestAction::ConfigPage: cmd.DoAction(Act::configguration_page); break;
    case TestAction::SensorGraph: cmd.DoAction(Act::graph_sensor); break;
    case TestAction::Pattern: cmd.DoAction(Act::tph_test_page); break;
    case TestAction::AdvancedCalibration:
        if (keyFrames)
            cmd.DoAction(Act::locat_learn);
        break;
    case TestAction::CutterTest: cmd.DoAction(Act::cutter_test); break;
    case TestAction::BuzzerTest: cmd.DoAction(Act::buzzer_test); break;
    case TestAction::LearnWithPaper: cmd.DoAction(keyFrames ? Act::locat_learn : Act::rec_paper_learn); break;
    case TestAction::LearnWithoutPaper:
        if (keyFrames)
            learnAfter(QStringLiteral("continuous"));
        else
            cmd.DoAction(Act::rec_nopaper_learn);
        break;
    case TestAction::LearnBlackMark:
        if (keyFrames)
            learnAfter(QStringLiteral("black_mark"));
        else
            cmd.DoAction(Act::blackmark_learn);
        break;
    case TestAction::LearnLabel:
        if (keyFrames)
            learnAfter(QStringLiteral("gap"));
        else
            cmd.DoAction(Act::label_learn);
        break;
    case TestAction::DisplayLanguage:
        cmd.ClosePortChecked();
        break;
    case TestAction::RfidTest: break;
    }
}

bool SendAdvancedCalibration(CommandLayer &cmd, const QString &paperMm, const QString &gapMm)
{
    if (!cmd.EnsurePortOpen())
        return false;
    cmd.SetValue(Key::calibration_paper_len, paperMm);
    cmd.SetValue(Key::calibration_gap_len, gapMm);
    cmd.ClosePortQuiet();
    return true;
}
