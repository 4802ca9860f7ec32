#include "CliProgressLine.h"

#include "CliInterrupt.h"

#include <unistd.h>

CliProgressLine::CliProgressLine(QTextStream &err, Format format)
    : m_err(err), m_format(std::move(format)), m_terminal(isatty(STDERR_FILENO) == 1)
{
    m_clock.start();
}

CliProgressLine::~CliProgressLine()
{
    if (m_shown)
        m_err << Qt::endl;
}

bool CliProgressLine::cancelled() const
{
    return InterruptCancels::Interrupted();
}

void CliProgressLine::progress(int done, int total, const QString &text)
{
    if (!m_terminal)
        return;
    const double seconds = qMax<qint64>(m_clock.elapsed(), 1) / 1000.0;
    const QString line = m_format ? m_format(done, total, text, seconds) : text;
    if (line.isEmpty())
        return;
    // Back to the line's start and clear it: a shorter line leaves nothing of the last.
    m_err << "\r\x1b[K" << line;
    m_err.flush();
    m_shown = true;
}
