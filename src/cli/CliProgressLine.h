#pragma once
// A long transfer's progress as one line on stderr that rewrites itself, only when
// stderr is a terminal (a script's log gets no carriage returns), and Ctrl-C as its
// cancel: the command holds an InterruptCancels while the transfer runs.

#include "base/PrinterJob.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

class CliProgressLine : public JobContext
{
public:
    /// The shown line from the job's report and the seconds since the start; an empty
    /// line is not shown.
    using Format = std::function<QString(int done, int total, const QString &text, double seconds)>;

    /// Without `format` the job's own text is the line.
    explicit CliProgressLine(QTextStream &err, Format format = {});
    ~CliProgressLine() override;
    CliProgressLine(const CliProgressLine &) = delete;
    CliProgressLine &operator=(const CliProgressLine &) = delete;

    bool cancelled() const override;
    void progress(int done, int total, const QString &text) override;

private:
    QTextStream &m_err;
    const Format m_format;
    const bool m_terminal;
    bool m_shown = false;
    QElapsedTimer m_clock;
};
