#pragma once
// The function-test page (pnlTest): one button per printer action, placed in two
// columns by the model's rules; a click runs the action on the printer thread.

#include "status/PrinterTraits.h"
#include "status/TestPage.h"

#include <QHash>
#include <QObject>

class AppDialogs;
class PrinterJobs;
class QLabel;
class QPushButton;
class QWidget;
class TForm3;

class TestPageFrame : public QObject
{
    Q_OBJECT
public:
    TestPageFrame(QWidget *body, PrinterJobs &jobs, AppDialogs *dialogs,
                  std::function<PrinterTraits()> traits, std::function<QString()> secondPrinterList,
                  QObject *parent = nullptr);

    /// Visibility and places of the buttons for the current printer.
    void ConfigureTestPage();
    void ApplyTexts();
    void DoAct(TestAction action);

    QPushButton *Button(TestAction action) const { return m_buttons.value(int(action)); }
    QLabel *StatusLine() const { return m_statusLine; }

private:
    /// True unless the action changes what the printer keeps and the user said no.
    bool confirmed(TestAction action) const;
    /// The button's caption, which names the action in the user's language.
    QString actionName(TestAction action) const;
    void actionDone(TestAction action, bool opened, int generation, bool written);
    void openAdvancedCalibration();

    QWidget *m_body;
    PrinterJobs &m_jobs;
    AppDialogs *m_dialogs;
    std::function<PrinterTraits()> m_traits;
    std::function<QString()> m_secondList;
    QHash<int, QPushButton *> m_buttons;
    QLabel *m_statusLine;
    TForm3 *m_calibration = nullptr;
};
