/*
 * Runs the printer panel's status and information reads, and the factory-mode serial write and
 * test-program switch, as PrinterJobs. For each click the code disables the button and builds a
 * job. The job's run lambda fills a shared result through the command layer and turns a missing
 * answer or missing data into a JobResult error. Its finished lambda shows the result and enables
 * the button again. Traits are fetched through m_traits at each click. The last status reading is
 * kept so SayStatusAgain can render it again in a new language.
 */
#include "PrinterStateFrame.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"
#include "ui/PrinterPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace {

// Returns an HTML span holding a coloured sign for each severity. Normal breaks out of the switch
// to the final mark.
QString markOf(StatusSeverity severity)
{
    switch (severity) {
    case StatusSeverity::Error: return QStringLiteral("<span style='color:#c62828'>&#x2716;</span>");
    case StatusSeverity::Warning: return QStringLiteral("<span style='color:#ef6c00'>&#x25B2;</span>");
    case StatusSeverity::Normal: break;
    }
    return QStringLiteral("<span style='color:#2e7d32'>&#x25CF;</span>");
}

} // namespace

PrinterStateFrame::PrinterStateFrame(PrinterPanel *panel, PrinterJobs &jobs, AppDialogs *dialogs,
                                     QLabel *waitingPanel, std::function<PrinterTraits()> traits, QObject *parent)
    : QObject(parent), m_panel(panel), m_jobs(jobs), m_dialogs(dialogs), m_waiting(waitingPanel),
      m_traits(std::move(traits))
{
    connect(m_panel->btnGetState, &QPushButton::clicked, this, &PrinterStateFrame::btnGetStateClick);
    connect(m_panel->btnGetPrinterInfo, &QPushButton::clicked, this, &PrinterStateFrame::btnGetPrinterInfoClick);
    // Traits are asked for once, when the frame is created, so the factory buttons exist only if
    // factory mode was on at that moment.
    if (m_traits().factoryMode) {
        m_button11 = new QPushButton(LangText(QStringLiteral("Lang_Word_Set")), m_panel->grbPrinterInfo);
        m_button11->setObjectName(QStringLiteral("Button11"));
        m_panel->AddInfoButton(m_button11);
        connect(m_button11, &QPushButton::clicked, this, &PrinterStateFrame::Button11Click);
        m_switchToTest = new QPushButton(LangText(QStringLiteral("btnSwtToTstPgm")), m_panel->grbPrinterInfo);
        m_switchToTest->setObjectName(QStringLiteral("btnSwtToTstPgm"));
        m_panel->AddInfoButton(m_switchToTest);
        connect(m_switchToTest, &QPushButton::clicked, this, &PrinterStateFrame::btnSwtToTstPgmClick);
    }
}

// Each key is translated, and a key with no text is shown as itself. Both are HTML-escaped before
// the mark is added. Lines are joined with <br>, so an empty list gives an empty string.
QString PrinterStateFrame::StatusHtml(const QStringList &conditionKeys)
{
    QStringList lines;
    for (const QString &key : conditionKeys) {
        const QString text = LangText(key);
        lines.append(markOf(SeverityOf(key)) + QStringLiteral("&nbsp;") + (text.isEmpty() ? key : text).toHtmlEscaped());
    }
    return lines.join(QStringLiteral("<br>"));
}

namespace
{
/// The status page's one failure: the printer did not answer the probe.
JobResult NoAnswerFailure(bool noAnswer)
{
    // Returns a default JobResult when the printer answered; otherwise it returns the probe error
    // with the last transport result.
    if (!noAnswer)
        return {};
    return PrinterError{Cmd().Texts.ProbeNoAnswer, Cmd().LastTransportResult};
}
} // namespace

void PrinterStateFrame::btnGetStateClick()
{
    m_panel->btnGetState->setEnabled(false);
    m_panel->REStatus->clear();
    auto reading = std::make_shared<StatusReading>();
    const PrinterTraits traits = m_traits();
    PrinterJob job;
    job.name = QStringLiteral("status read");
    // A read that ended as Done but counted no conditions becomes a read-data error. Other
    // outcomes, PortFailed included, go through NoAnswerFailure, and renderStatus still shows the
    // port failure in the box.
    job.run = [reading, traits](JobContext &) -> JobResult {
        *reading = ReadPrinterStatus(Cmd(), traits);
        if (reading->outcome == ReadOutcome::Done && reading->count <= 0)
            return PrinterError{Cmd().Texts.ErrReadData, Cmd().LastTransportResult};
        return NoAnswerFailure(reading->outcome == ReadOutcome::NoAnswer);
    };
    job.finished = [this, reading] { showStatus(*reading); };
    // If Start returns false, the button is enabled again here so it does not stay greyed out.
    const bool started = m_jobs.Start(std::move(job), this);
    if (!started)
        m_panel->btnGetState->setEnabled(true);
}

void PrinterStateFrame::showStatus(const StatusReading &reading)
{
    if (reading.outcome == ReadOutcome::NoAnswer && m_dialogs)
        m_dialogs->ShowErrorBox(Cmd().Texts.MsgTitleError, Cmd().Texts.ProbeNoAnswer);
    // The reading is stored before it is rendered, so SayStatusAgain always renders what the box
    // last showed.
    m_shownStatus = reading;
    renderStatus(reading);
    m_panel->btnGetState->setEnabled(true);
}

void PrinterStateFrame::SayStatusAgain()
{
    // Only a stored reading whose box still has text is rendered again, so a box cleared since
    // then stays empty.
    if (m_shownStatus && !m_panel->REStatus->toPlainText().isEmpty())
        renderStatus(*m_shownStatus);
}

void PrinterStateFrame::renderStatus(const StatusReading &reading)
{
    // A read that brought nothing shows why instead of an empty (or all-clear) list.
    QString failure;
    // The checks run in order: port failure, then no answer, then an empty count. For example,
    // Done with a count of 0 shows only the read-data error, even if keys are present.
    if (reading.outcome == ReadOutcome::PortFailed)
        failure = Cmd().Texts.ErrOpenPort;
    else if (reading.outcome == ReadOutcome::NoAnswer)
        failure = Cmd().Texts.ProbeNoAnswer;
    else if (reading.count <= 0)
        failure = Cmd().Texts.ErrReadData;
    m_panel->REStatus->setHtml(failure.isEmpty() ? StatusHtml(reading.keys)
                                                 : markOf(StatusSeverity::Error) + QStringLiteral("&nbsp;") +
                                                       failure.toHtmlEscaped());
}

// Does nothing when no waiting label was given. When shown, the label is set to 430 pixels wide
// with its height kept, and raised above its sibling widgets.
void PrinterStateFrame::showWaiting(bool show)
{
    if (!m_waiting)
        return;
    if (show) {
        m_waiting->setText(LangText(QStringLiteral("Lang_Word_WaitReadPrtBasicInfo")));
        m_waiting->resize(430, m_waiting->height());
        m_waiting->raise();
    }
    m_waiting->setVisible(show);
}

void PrinterStateFrame::btnGetPrinterInfoClick()
{
    m_panel->btnGetPrinterInfo->setEnabled(false);
    showWaiting(true);
    auto info = std::make_shared<PrinterInfo>();
    const PrinterTraits traits = m_traits();
    PrinterJob job;
    job.name = QStringLiteral("printer information");
    job.run = [info, traits](JobContext &) -> JobResult {
        *info = ReadPrinterInformation(Cmd(), traits);
        // An answer that was not complete becomes a read-data error, but showInfo still receives
        // the partial fields.
        if (info->outcome == ReadOutcome::Done && !info->complete)
            return PrinterError{Cmd().Texts.ErrReadData, Cmd().LastTransportResult};
        return NoAnswerFailure(info->outcome == ReadOutcome::NoAnswer);
    };
    job.finished = [this, info] { showInfo(*info); };
    const bool started = m_jobs.Start(std::move(job), this);
    if (!started) {
        showWaiting(false);
        m_panel->btnGetPrinterInfo->setEnabled(true);
    }
}

void PrinterStateFrame::showInfo(const PrinterInfo &info)
{
    if (info.outcome == ReadOutcome::NoAnswer && m_dialogs)
        m_dialogs->ShowErrorBox(Cmd().Texts.MsgTitleError, Cmd().Texts.ProbeNoAnswer);
    // An empty answer ends the reading; what was not read this time is no longer
    // known and is not shown (the job line tells the read error).
    m_panel->edtVersion->setText(info.version);
    // Every field is overwritten, even with an empty value, so stale values from an earlier read
    // are not left behind.
    m_panel->txtNO->setText(info.serialNo);
    m_panel->edtCutTimes->setText(info.cutCount);
    m_panel->edtPrtL->setText(info.distance);
    showWaiting(false);
    m_panel->btnGetPrinterInfo->setEnabled(true);
}

void PrinterStateFrame::btnSwtToTstPgmClick()
{
    // The production line switches the printer to its test program; the action
    // closes the port itself.
    m_jobs.Run([] { Cmd().DoAction(Act::switch_test); }, this, {}, QStringLiteral("switch to test program"));
}

void PrinterStateFrame::Button11Click()
{
    const QString serial = m_panel->txtNO->text();
    const PrinterTraits traits = m_traits();
    // The outcome starts as NothingToWrite, so the finished callback stays silent if the job never
    // sets it.
    auto outcome = std::make_shared<SerialWriteOutcome>(SerialWriteOutcome::NothingToWrite);
    PrinterJob job;
    job.name = QStringLiteral("serial number write");
    job.run = [outcome, traits, serial](JobContext &) -> JobResult {
        *outcome = WriteSerialNumber(Cmd(), traits, serial);
        return NoAnswerFailure(*outcome == SerialWriteOutcome::NoAnswer);
    };
    job.finished = [this, outcome] {
        if (!m_dialogs)
            return;
        // Only NoAnswer and Written produce a message; any other outcome ends without one.
        if (*outcome == SerialWriteOutcome::NoAnswer)
            m_dialogs->ShowErrorBox(Cmd().Texts.MsgTitleError, Cmd().Texts.ProbeNoAnswer);
        else if (*outcome == SerialWriteOutcome::Written)
            m_dialogs->ShowInfoBox(LangText(QStringLiteral("msgSSC")) + QStringLiteral("\r\n") +
                                   LangText(QStringLiteral("msgSRP")));
    };
    m_jobs.Start(std::move(job), this);
}
