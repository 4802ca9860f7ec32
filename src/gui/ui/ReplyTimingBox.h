#pragma once
// The system page's choice of reply timing: fixed pauses (compatible, the default) or
// as soon as the reply is in (quick). The choice is kept in the system options file
// and handed to the command layer between printer jobs, so an exchange under way keeps
// the timing it started with.

#include "protocol/ReplyTiming.h"

#include <QGroupBox>

class PrinterJobs;
class QRadioButton;

class ReplyTimingBox : public QGroupBox
{
    Q_OBJECT
public:
    ReplyTimingBox(PrinterJobs &jobs, QWidget *parent = nullptr);

    void ApplyTexts();
    ReplyTiming Timing() const;
    /// The short text the job line shows for the timing in force.
    static QString ModeText(ReplyTiming timing);

signals:
    /// The command layer now uses `timing`.
    void timingApplied(ReplyTiming timing);
    /// The choice could not be kept in the system options file.
    void storeFailed(const QString &message);

private:
    void choose(ReplyTiming timing);

    PrinterJobs &m_jobs;
    QRadioButton *m_compatible;
    QRadioButton *m_quick;
};
