#pragma once
// The printer panel's information and status groups: "read information", "read
// status" and, in factory mode, writing the serial number. The exchanges run on the
// printer thread; the results come back to the panel's controls.

#include "status/PrinterTraits.h"
#include "status/StatusReader.h"

#include <QObject>

#include <optional>

class AppDialogs;
class PrinterJobs;
class PrinterPanel;
class QLabel;
class QPushButton;

class PrinterStateFrame : public QObject
{
    Q_OBJECT
public:
    /// `traits` gives the printer's traits at the moment of a click.
    PrinterStateFrame(PrinterPanel *panel, PrinterJobs &jobs, AppDialogs *dialogs, QLabel *waitingPanel,
                      std::function<PrinterTraits()> traits, QObject *parent = nullptr);

    void btnGetStateClick();
    void btnGetPrinterInfoClick();
    void Button11Click();
    void btnSwtToTstPgmClick();

    /// The status box's text for conditions: one line per condition with its mark.
    static QString StatusHtml(const QStringList &conditionKeys);

    /// Shows the last status read again, in the language now chosen (the box keeps the
    /// conditions, not their texts). A box emptied since (another model) stays empty.
    void SayStatusAgain();

private:
    void showStatus(const StatusReading &reading);
    void renderStatus(const StatusReading &reading);
    void showInfo(const PrinterInfo &info);
    void showWaiting(bool show);

    PrinterPanel *m_panel;
    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    QLabel *m_waiting;
    std::function<PrinterTraits()> m_traits;
    QPushButton *m_button11 = nullptr;
    QPushButton *m_switchToTest = nullptr;
    std::optional<StatusReading> m_shownStatus;
};
