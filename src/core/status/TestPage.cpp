/*
 * Decides which function-test buttons a printer shows, places them in two columns and sends each
 * button's command. TestButtons is a static table in placing order. ConfigureTestPage walks that
 * table, lets applyRules set each button's visibility and enabling from the printer's traits and
 * frame family, and gives each visible button the next grid cell. DoAct maps an action to a
 * command for key-number or text frames, and SendAdvancedCalibration writes the two calibration
 * lengths and closes the port.
 */
#include "status/TestPage.h"

#include "model/ModelGroups.h"
#include "protocol/Vocabulary.h"

const QList<TestButton> &TestButtons()
{
    // Built once on the first call; entries that omit the last field ask nothing first.
    static const QList<TestButton> buttons = {
        {TestAction::CalibrateSensor, "btnCalibrateSensor", "calibrate", true},
        {TestAction::FactoryDefault, "btnFactoryDefault", "factory-default", true},
        {TestAction::ConfigPage, "btnConfigPage", "config-page"},
        {TestAction::SensorGraph, "btnPrintTestPage", "sensor-graph"},
        {TestAction::Pattern, "btnPrintModel", "pattern"},
        {TestAction::AdvancedCalibration, "Button12", "advanced-calibration"},
        {TestAction::CutterTest, "Button6", "cutter"},
        {TestAction::BuzzerTest, "Button8", "buzzer"},
        {TestAction::LearnWithPaper, "BtnHavePaperAutoLearn", "learn-paper", true},
        {TestAction::LearnWithoutPaper, "BtnNoPaperAutoLearn", "learn-nopaper", true},
        {TestAction::LearnBlackMark, "Button16", "learn-blackmark", true},
        {TestAction::LearnLabel, "Button15", "learn-label", true},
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
    // The show key is checked first, so a printer carrying both keys shows the button.
    if (p.has(QString::fromLatin1(showKey)))
        return true;
    if (p.has(QString::fromLatin1(hideKey)))
        return false;
    return p.factoryMode;
}

// The feature key shows the button on any printer; without it only factory mode shows it, and
// never on a reduced-group printer.
bool autoLearnVisible(const PrinterTraits &p, const char *featureKey)
{
    return p.has(QString::fromLatin1(featureKey)) || (p.factoryMode && !p.inReduced());
}

// Every case sets visible; only three actions touch enabled, the rest keep the default true.
void applyRules(TestButtonState &b, const TestPageInput &in)
{
    const PrinterTraits &p = in.printer;
    // Generation 1 leaves advanced calibration and both paper-learning buttons visible but
    // disabled.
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
    // Hidden buttons are still appended, so the result has one state per table entry, in table
    // order.
    QList<TestButtonState> states;
    int placed = 0;
    for (const TestButton &button : TestButtons()) {
        TestButtonState state{button.action};
        applyRules(state, input);
        if (state.visible) {
            // With the default 160 × 30 buttons: placed 0 → top 17, left 23; placed 1 → top 17,
            // left 2·23+160 = 206; placed 2 → top 30+14+17 = 61, left 23. A hidden button does not
            // advance placed.
            state.top = (placed / 2) * (input.buttonHeight + 14) + 17;
            state.left = placed % 2 == 0 ? 23 : 2 * 23 + input.buttonWidth;
            ++placed;
        }
        states.append(state);
    }
    return states;
}

bool DoAct(CommandLayer &cmd, TestAction action)
{
    const bool keyFrames = cmd.ProtocolGeneration == 1;
    // DoAction returning 0 counts as success.
    const auto send = [&cmd](const QByteArray &name) { return cmd.DoAction(name) == 0; };
    // The sensor type is set before the learn is sent, and the learn goes out even when setting
    // failed; either failure makes the result false.
    const auto learnAfter = [&cmd, &send](const QString &sensor) {
        const bool set = cmd.SetValue(Key::media_sensor, sensor) == 0;
        return send(Act::locat_learn) && set;
    };
    switch (action) {
    case TestAction::CalibrateSensor: return send(keyFrames ? Act::locat_learn : Act::calibrate_sensor);
    case TestAction::FactoryDefault: return send(Act::factory_default);
    case TestAction::ConfigPage: return send(Act::configguration_page);
    case TestAction::SensorGraph: return send(Act::graph_sensor);
    case TestAction::Pattern: return send(Act::tph_test_page);
    // On a text printer this returns true without sending anything.
    case TestAction::AdvancedCalibration: return !keyFrames || send(Act::locat_learn);
    case TestAction::CutterTest: return send(Act::cutter_test);
    case TestAction::BuzzerTest: return send(Act::buzzer_test);
    case TestAction::LearnWithPaper: return send(keyFrames ? Act::locat_learn : Act::rec_paper_learn);
    case TestAction::LearnWithoutPaper:
        return keyFrames ? learnAfter(QStringLiteral("continuous")) : send(Act::rec_nopaper_learn);
    case TestAction::LearnBlackMark:
        return keyFrames ? learnAfter(QStringLiteral("black_mark")) : send(Act::blackmark_learn);
    case TestAction::LearnLabel: return keyFrames ? learnAfter(QStringLiteral("gap")) : send(Act::label_learn);
    // Closes the port and reports success without sending a command.
    case TestAction::DisplayLanguage: cmd.ClosePortChecked(); return true;
    case TestAction::RfidTest: return true;
    }
    // Reached only for a value outside the enumerators.
    return true;
}

bool SendAdvancedCalibration(CommandLayer &cmd, const QString &paperMm, const QString &gapMm)
{
    // False only when the port cannot be opened; the results of the two writes are not checked.
    if (!cmd.EnsurePortOpen())
        return false;
    cmd.SetValue(Key::calibration_paper_len, paperMm);
    cmd.SetValue(Key::calibration_gap_len, gapMm);
    cmd.ClosePortQuiet();
    return true;
}
