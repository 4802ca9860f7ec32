// vexel-cli doctor: why the port of --port does not open, or which baud rate a serial
// printer answers at. One finding per line on stdout; exit 0 when a printer answered,
// 1 when the port does not open or nothing answers, 2 for a setting that is no port.
#include "CliCommands.h"

#include "connect/ConnectionDoctor.h"

namespace
{

int runDoctor(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty())
        return ExitUsage;
    DoctorSettings settings;
    settings.setting = ctx.options.port;
    const DoctorReport report = RunConnectionDoctor(settings);
    for (const QString &line : DoctorReportLines(report))
        ctx.out << line << Qt::endl;
    switch (report.verdict) {
    case DoctorVerdict::PrinterAnswered:
        return ExitOk;
    case DoctorVerdict::BadSetting:
        ctx.reported = true;
        return ExitUsage;
    case DoctorVerdict::NoPrinterAnswer:
    case DoctorVerdict::PortUnusable:
        break;
    }
    return ExitPrinter;
}

} // namespace

const QList<CliCommand> &DoctorCommands()
{
    static const QList<CliCommand> commands = {
        {"doctor",
         "doctor                      why the port does not open; a serial port's baud rate by sweep",
         runDoctor},
    };
    return commands;
}
