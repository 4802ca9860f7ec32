/*
 * Builds the function-test page's buttons and runs the chosen printer action as a background job.
 * The constructor makes one button per TestButtons entry and keys it by action in m_buttons.
 * ApplyTexts then captions the buttons, and ConfigureTestPage shows, enables and places them from
 * the free ::ConfigureTestPage. A click goes to DoAct. DoAct asks for confirmation, then starts a
 * job that opens the port, probes the protocol generation and runs ::DoAct. The job's finished
 * callback passes the outcome to actionDone, which fills the status line and may open the
 * calibration dialog.
 */
#include "TestPageFrame.h"
#include "model/ModelGroups.h"

#include "../app/StatusLine.h"
#include "TForm3.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace
{

// The button size is passed to the layout rules and also sizes the status line: 3 * 160 + 46 gives
// a 526-pixel-wide line.
constexpr int ButtonWidth = 160;
constexpr int ButtonHeight = 30;

/// The language key of each button's caption.
QString captionKey(TestAction action, const char *control)
{
    switch (action) {
    case TestAction::AdvancedCalibration:
        return QStringLiteral("btnAC");
    case TestAction::CutterTest:
        return QStringLiteral("btnCCT");
    case TestAction::BuzzerTest:
        return QStringLiteral("btnBFT");
    case TestAction::LearnWithPaper:
        return QStringLiteral("btnAutoLearnWithPaper");
    case TestAction::LearnWithoutPaper:
        return QStringLiteral("btnAutoLearnWithoutPaper");
    case TestAction::LearnLabel:
        return QStringLiteral("btnAutoLearnWithLabel");
    case TestAction::LearnBlackMark:
        return QStringLiteral("btnAutoLearnWithBlackmark");
    default:
        return QString::fromLatin1(control);
    }
}

// Shared between the job's run lambda and its finished lambda, so what the job found reaches
// actionDone. generation 0 means the probe got no answer. written starts true because ::DoAct only
// runs after a nonzero generation, and actionDone checks opened and generation before it looks at
// written.
struct ActResult {
    bool opened = false;
    int generation = 0;
    bool written = true;
};

} // namespace

TestPageFrame::TestPageFrame(QWidget *body, PrinterJobs &jobs, AppDialogs *dialogs,
                             std::function<PrinterTraits()> traits,
                             std::function<QString()> secondPrinterList, QObject *parent)
    : QObject(parent), m_body(body), m_jobs(jobs), m_dialogs(dialogs), m_traits(std::move(traits)),
      m_secondList(std::move(secondPrinterList)), m_statusLine(new QLabel(body))
{
    for (const TestButton &def : TestButtons()) {
        auto *button = new QPushButton(body);
        button->setObjectName(QString::fromLatin1(def.control));
        button->resize(ButtonWidth, ButtonHeight);
        const TestAction action = def.action;
        // The action is captured by value, so each button triggers its own action.
        connect(button, &QPushButton::clicked, this, [this, action] { DoAct(action); });
        m_buttons.insert(int(action), button);
    }
    m_statusLine->setObjectName(QStringLiteral("lblTestStatus"));
    MarkAsStatusLine(m_statusLine);
    m_statusLine->setGeometry(23, 400, 3 * ButtonWidth + 46, 48);
    m_statusLine->setWordWrap(true);
    m_statusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both calls look buttons up through m_buttons, so they must come after the loop. A missing
    // key yields a null button.
    ApplyTexts();
    ConfigureTestPage();
}

void TestPageFrame::ApplyTexts()
{
    for (const TestButton &def : TestButtons())
        Button(def.action)->setText(LangText(captionKey(def.action, def.control)));
}

// Gathers the current traits, the protocol generation from the jobs snapshot, the second-printer
// list (empty when no callback was given) and the button size. It then applies the per-button
// state that the free function returns. actionDone calls it again after every answered action.
void TestPageFrame::ConfigureTestPage()
{
    TestPageInput input;
    input.printer = m_traits();
    input.protocolGeneration = m_jobs.Snapshot().protocolGeneration;
    input.secondPrinterList = m_secondList ? m_secondList() : QString();
    input.buttonWidth = ButtonWidth;
    input.buttonHeight = ButtonHeight;
    for (const TestButtonState &state : ::ConfigureTestPage(input)) {
        QPushButton *button = Button(state.action);
        button->setVisible(state.visible);
        button->setEnabled(state.enabled);
        button->move(state.left, state.top);
    }
}

// Proceeds without asking when the action has no definition, when its definition does not set
// asksFirst, or when there is no dialog service. Otherwise the button's caption is put into the
// question text.
bool TestPageFrame::confirmed(TestAction action) const
{
    const auto def = std::find_if(TestButtons().begin(), TestButtons().end(),
                                  [action](const TestButton &b) { return b.action == action; });
    if (def == TestButtons().end() || !def->asksFirst || !m_dialogs)
        return true;
    return m_dialogs->AskQuestion(LangText(QStringLiteral("Lang_Test_AskFirst")).arg(actionName(action)), 140,
                                  460);
}

QString TestPageFrame::actionName(TestAction action) const
{
    const QPushButton *button = m_buttons.value(int(action));
    // simplified() collapses runs of whitespace, so a caption such as "Cutter\n test" becomes
    // "Cutter test". An action without a button gives an empty name.
    return button ? button->text().simplified() : QString();
}

void TestPageFrame::DoAct(TestAction action)
{
    // A declined confirmation sends nothing and leaves the status line as it was.
    if (!confirmed(action))
        return;
    m_statusLine->clear();
    auto result = std::make_shared<ActResult>();
    // The model is read here, at click time, and copied into the job, so the job never calls the
    // traits function itself.
    const QString model = m_traits().model;
    PrinterJob job;
    job.name = QStringLiteral("test action");
    job.run = [result, model, action](JobContext &) -> JobResult {
        CommandLayer &cmd = Cmd();
        // If the port will not open, the job ends with ErrOpenPort and result->opened stays false.
        if (!cmd.EnsurePortOpen())
            return PrinterError{cmd.Texts.ErrOpenPort, cmd.LastTransportResult};
        result->opened = true;
        // The probe's answer is stored on the command layer as well as in the result. 0 is treated
        // throughout as "no answer".
        cmd.ProtocolGeneration = ProbeModelProtocol(cmd, model);
        result->generation = cmd.ProtocolGeneration;
        if (result->generation != 0)
            result->written = ::DoAct(cmd, action);
        // The port is closed before the outcome is judged, so every path past a successful open
        // closes it.
        cmd.ClosePortChecked();
        if (result->generation == 0)
            return PrinterError{cmd.Texts.ProbeNoAnswer};
        if (!result->written)
            return PrinterError{cmd.Texts.ErrWriteData, cmd.LastTransportResult};
        return {};
    };
    // Captures this, so actionDone runs on this page with the shared result once the job ends.
    job.finished = [this, result, action] {
        actionDone(action, result->opened, result->generation, result->written);
    };
    m_jobs.Start(std::move(job), this);
}

void TestPageFrame::actionDone(TestAction action, bool opened, int generation, bool written)
{
    // Every action ends with its outcome in the page's status line.
    const QString name = actionName(action);
    if (!opened) {
        m_statusLine->setText(
            LangText(QStringLiteral("Lang_Test_Failed")).arg(name, Cmd().Texts.ErrOpenPort));
        return; // the port's own error box was shown
    }
    // A silent printer gets both the status line text and an error box, when a dialog service
    // exists.
    if (generation == 0) {
        m_statusLine->setText(
            LangText(QStringLiteral("Lang_Test_Failed")).arg(name, Cmd().Texts.ProbeNoAnswer));
        if (m_dialogs)
            m_dialogs->ShowErrorBox(Cmd().Texts.MsgTitleError, Cmd().Texts.ProbeNoAnswer);
        return;
    }
    // A failed action is told quietly in the page's status line; no box for it.
    m_statusLine->setText(
        written ? LangText(QStringLiteral("Lang_Test_Sent")).arg(name)
                : LangText(QStringLiteral("Lang_Test_Failed")).arg(name, Cmd().Texts.ErrWriteData));
    ConfigureTestPage(); // the generation may have changed what is enabled
    // For example, generation 2 opens the calibration dialog and generation 1 does not. This
    // happens whether or not the write succeeded.
    if (action == TestAction::AdvancedCalibration && generation != 1)
        openAdvancedCalibration();
}

void TestPageFrame::openAdvancedCalibration()
{
    // The dialog is created once, parented to the page's top-level window, and reused on later
    // clicks. show and raise bring it forward if it is already open.
    if (!m_calibration)
        m_calibration = new TForm3(m_jobs, m_body->window());
    m_calibration->show();
    m_calibration->raise();
}
