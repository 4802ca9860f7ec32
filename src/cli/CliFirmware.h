#pragma once
// What the firmware commands share: the printer as the firmware jobs see it, Ctrl-C
// as a cancel between packets, the progress line on a terminal and the closing report.

#include "CliContext.h"

#include "base/PrinterJob.h"
#include "firmware/FirmwareJob.h"

#include <QElapsedTimer>

/// The connected model's texts and version read; the caller has checked --model.
FirmwarePrinter CliFirmwarePrinter(CliContext &ctx);

/// While it lives, Ctrl-C asks the running job to stop at its next packet.
class CliInterrupt
{
public:
    CliInterrupt();
    ~CliInterrupt();
    CliInterrupt(const CliInterrupt &) = delete;
    CliInterrupt &operator=(const CliInterrupt &) = delete;
    static bool interrupted();

private:
    struct Saved;
    Saved *m_saved;
};

/// The job's progress on stderr, only when stderr is a terminal.
class CliFirmwareContext : public JobContext
{
public:
    explicit CliFirmwareContext(QTextStream &err);
    ~CliFirmwareContext() override;
    CliFirmwareContext(const CliFirmwareContext &) = delete;
    CliFirmwareContext &operator=(const CliFirmwareContext &) = delete;

    bool cancelled() const override { return CliInterrupt::interrupted(); }
    void progress(int done, int total, const QString &text) override;

private:
    QTextStream &m_err;
    const bool m_terminal;
    bool m_shown = false;
};

/// The job's end: the report on stdout and exit 0, or the failure on stderr and exit 1.
int FinishFirmwareJob(CliContext &ctx, const JobResult &failed, const FirmwareReport &report);
/// A language text, the key itself when the language file lacks it.
QString CliText(const QString &key);
