/*
 * Watches the main window's events for its first paint and records a "first paint" start-up mark.
 * On the next turn of the event loop it prints every mark and exits the application with code 0.
 */
#include "StartupBenchmark.h"

#include "app/StartupTimeline.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace
{

class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_seen keeps later paints from adding marks or scheduling a second report.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Reported once the frame is painted: the mark is taken before, the quit after.
            StartupTimeline::Mark(QStringLiteral("first paint"));
            // The zero-delay timer runs the report only after this paint event has been handled.
            QTimer::singleShot(0, qApp, [] {
                for (const StartupMark &m : StartupTimeline::Marks())
                    std::printf("%6lld ms  %s\n", static_cast<long long>(m.ms), qPrintable(m.step));
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        // The filter never consumes the event, so the window still paints.
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

void ReportFirstPaintAndQuit(QWidget *window)
{
    // The filter is parented to the window and is deleted with it.
    window->installEventFilter(new FirstPaintWatch(window));
}
