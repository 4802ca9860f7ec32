#pragma once
// The main window's job line at the foot of the window: the status text of the
// printer thread (a refused or queued job, the failure of the last job), and for a
// long job its progress bar and the Cancel button. The one place a job's failure is
// shown in the window.

#include <QWidget>

class PrinterJobs;
class QLabel;
class QProgressBar;
class QPushButton;
struct PrinterError;

class JobBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Height = 24;

    JobBar(PrinterJobs &jobs, QWidget *parent = nullptr);

    void ShowFailure(const PrinterError &error);
    void ShowText(const QString &text);
    /// The reply timing in force, at the line's right end.
    void ShowMode(const QString &text);
    QLabel *ModeLabel() const { return m_mode; }
    QLabel *StatusLine() const { return m_status; }
    QProgressBar *Progress() const { return m_progress; }
    QPushButton *CancelButton() const { return m_cancel; }

private:
    void jobStarted(bool longJob);
    void jobProgress(int done, int total, const QString &text);
    void jobEnded();

    PrinterJobs &m_jobs;
    QLabel *m_status;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QLabel *m_mode;
};
