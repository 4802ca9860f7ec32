#include "CliFirmware.h"

#include "lang/LangFile.h"
#include "model/ModelNames.h"
#include "status/FirmwareVersion.h"
#include "status/PrinterTraits.h"

#include <csignal>
#include <unistd.h>

namespace
{

volatile std::sig_atomic_t interruptSeen = 0;

void onInterrupt(int)
{
    interruptSeen = 1;
}

} // namespace

QString CliText(const QString &key)
{
    const QString shown = LangText(key);
    return shown.isEmpty() ? key : shown;
}

FirmwarePrinter CliFirmwarePrinter(CliContext &ctx)
{
    FirmwarePrinter printer;
    printer.model = NamesOfShownModel(ctx.options.model).basName;
    printer.text = CliText;
    const PrinterTraits traits = TraitsOfModel(printer.model, ctx.options.factory);
    printer.readVersion = [traits](CommandLayer &cmd, QString &version) {
        return ReadFirmwareVersion(cmd, traits, false, version);
    };
    return printer;
}

struct CliInterrupt::Saved {
    struct sigaction previous {
    };
};

CliInterrupt::CliInterrupt() : m_saved(new Saved)
{
    interruptSeen = 0;
    struct sigaction action {
    };
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_saved->previous);
}

CliInterrupt::~CliInterrupt()
{
    sigaction(SIGINT, &m_saved->previous, nullptr);
    delete m_saved;
}

bool CliInterrupt::interrupted()
{
    return interruptSeen != 0;
}

CliFirmwareContext::CliFirmwareContext(QTextStream &err) : m_err(err), m_terminal(isatty(STDERR_FILENO) == 1)
{
}

CliFirmwareContext::~CliFirmwareContext()
{
    if (m_shown)
        m_err << Qt::endl;
}

void CliFirmwareContext::progress(int, int, const QString &text)
{
    if (!m_terminal || text.isEmpty())
        return;
    m_err << "\r\x1b[K" << text;
    m_err.flush();
    m_shown = true;
}

int FinishFirmwareJob(CliContext &ctx, const JobResult &failed, const FirmwareReport &report)
{
    if (failed) {
        ctx.failText(ExitPrinter, failed->message);
        return ExitPrinter;
    }
    ctx.out << report.message << Qt::endl;
    if (!report.newVersion.isEmpty())
        ctx.out << "version\t" << report.oldVersion << '\t' << report.newVersion << Qt::endl;
    return ExitOk;
}
