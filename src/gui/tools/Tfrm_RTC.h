#pragma once
// The real-time clock window: six edits for the date and time, the computer's time, and
// the printer's clock read and set as printer jobs in the computer's time zone.

#include "tools/ToolJobs.h"

#include <QDialog>
#include <QTimeZone>

class QLineEdit;
class QPushButton;

class Tfrm_RTC : public QDialog
{
    Q_OBJECT
public:
    Tfrm_RTC(const ToolContext &tools, QWidget *parent = nullptr);

    void btnGetClick();
    void btnGetNowClick();
    void btnSetupClick();
    void btnCloseClick() { close(); }

    /// The computer's zone; tests give a fixed one.
    QTimeZone zone = QTimeZone::systemTimeZone();

    QLineEdit *txtYear, *txtMonth, *txtDate, *txtHour, *txtMinute, *txtSecond;
    QPushButton *btnGetNow, *btnGet, *btnSetup, *btnClose;

private:
    QList<QLineEdit *> edits() const;
    void show(const QDateTime &moment);
    QList<QWidget *> controls() const;

    ToolContext m_tools;
};
