/*
 * Creates the status frame and, when the main window has a "pnlTest" page, the test-page frame.
 * Both share one traits lambda that reads the model box each time it is called. The frames are
 * kept up to date through the window's languageChanged and modelChanged signals.
 */
#include "StatusFrames.h"

#include "PrinterStateFrame.h"
#include "TestPageFrame.h"

#include "app/AppContext.h"
#include "app/TGlobalVar.h"
#include "app/GuiDialogs.h"
#include "model/ModelNames.h"
#include "model/OemClass.h"
#include "ui/PagePanel.h"
#include "ui/PrinterPanel.h"
#include "ui/TfrmSetTool.h"

#include <QComboBox>

namespace {

/// The traits of the printer chosen in the model box, at the moment of asking.
PrinterTraits currentTraits(const TfrmSetTool *window)
{
    // The traits come from the base name of the model now shown. Without a global object, factory
    // and debug modes count as off.
    const QString shown = window->Printer()->ComboBox5->currentText();
    const TGlobalVar *global = GlobalVar();
    PrinterTraits traits = TraitsOfModel(NamesOfShownModel(shown).basName, global && global->FactoryMode,
                                         global && global->DebugMode());
    // With no global object the unit is treated as millimetres; otherwise it is mm only when
    // UnitWord is exactly "mm".
    traits.unitIsMm = !global || global->UnitWord == QLatin1String("mm");
    return traits;
}

QString secondPrinterList()
{
    const TGlobalVar *global = GlobalVar();
    // Returns an empty string when there is no global object or no OEM object.
    return global && global->Oem() ? global->Oem()->SecondList : QString();
}

} // namespace

void AttachStatusFrames(TfrmSetTool *window)
{
    const auto traits = [window] { return currentTraits(window); };
    auto *state = new PrinterStateFrame(window->Printer(), window->Jobs(), window->Dialogs(), window->WaitingPanel(),
                                        traits, window);
    // After a language change the last status reading is rendered again with the new texts.
    QObject::connect(window, &TfrmSetTool::languageChanged, state, [state] { state->SayStatusAgain(); });
    PagePanel *testPage = window->Page(QStringLiteral("pnlTest"));
    // Without the "pnlTest" page no test frame is created and modelChanged is not connected.
    if (!testPage)
        return;
    auto *tests = new TestPageFrame(testPage->body(), window->Jobs(), window->Dialogs(), traits, secondPrinterList,
                                    window);
    QObject::connect(window, &TfrmSetTool::modelChanged, tests, [tests] { tests->ConfigureTestPage(); });
}
