#pragma once
// The function-test page: which buttons a printer gets, where they sit, and the
// action each one sends with either frame family.

#include "protocol/CommandLayer.h"
#include "status/PrinterTraits.h"

#include <QList>
#include <QString>

enum class TestAction {
    CalibrateSensor,
    FactoryDefault,
    ConfigPage,
    SensorGraph,
    Pattern,
    AdvancedCalibration,
    CutterTest,
    BuzzerTest,
    LearnWithPaper,
    LearnWithoutPaper,
    LearnBlackMark,
    LearnLabel,
    DisplayLanguage,
    RfidTest,
};

struct TestButton {
    TestAction action;
    const char *control; // the button's name on the page
    const char *cliName; // the word vexel-cli takes, or nullptr
    /// Changes what the printer keeps (its settings, the learned media): the window
    /// asks before it sends.
    bool asksFirst = false;
};

/// Every button of the page in its placing order.
const QList<TestButton> &TestButtons();

struct TestButtonState {
    TestAction action;
    bool visible = false;
    bool enabled = true;
    int left = 0;
    int top = 0;
};

struct TestPageInput {
    PrinterTraits printer;
    int protocolGeneration = 2;
    QString secondPrinterList; // the brand's second printer list (comma framed)
    int buttonWidth = 160;
    int buttonHeight = 30; // the height of btnConfigPage
};

/// Visibility, enabling and the two-column places of every button; hidden buttons
/// take no cell.
QList<TestButtonState> ConfigureTestPage(const TestPageInput &input);

/// Runs the action of a button on an open port (the caller opens and probes):
/// key-number printers learn through "locat_learn", text printers by name.
/// AdvancedCalibration on a text printer and the display-language and RFID buttons
/// open windows of their own and send nothing here. False when a write failed.
bool DoAct(CommandLayer &cmd, TestAction action);

/// The advanced calibration dialog's send: paper length and gap, then the port closes.
bool SendAdvancedCalibration(CommandLayer &cmd, const QString &paperMm, const QString &gapMm);
