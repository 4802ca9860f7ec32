// vexel-cli save, diff and apply: parameter files on a production line. A file is
// checked whole before the printer is asked anything; apply writes only the rows that
// differ and proves, after the printer's restart, that every one of them stuck.
#include "CliArgs.h"
#include "CliCommands.h"
#include "StationReport.h"

#include "lang/LangFile.h"
#include "params/FileDifferences.h"
#include "params/ProductionIdentity.h"
#include "params/StationApply.h"
#include "protocol/CommandLayer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{

LangLookup langLookup()
{
    // The language lookup is wrapped as a callable so that the params functions can fetch texts
    // through it.
    return [](const QString &key) { return LangText(key); };
}

PageEnv pageEnv(const CliContext &ctx)
{
    // The environment is built anew on each call, so readFile and ApplyAndVerify each get their
    // own copy from the same options.
    return LivePageEnv(ctx.options.model, 0, ctx.options.factory, false);
}

/// A printer failure names the port it happened on.
int printerFailure(CliContext &ctx, const QString &message)
{
    // For example, a port "COM3" and message "timeout" are reported as "COM3: timeout" with
    // ExitPrinter.
    return ctx.failText(ExitPrinter, ctx.options.port + QStringLiteral(": ") + message);
}

// The _2 control is tested first, so a page that has both controls gives 2. A page with neither
// gives 0.
int wifiNameKind(const PageEnv &env)
{
    if (env.has("FTNNo_wlan_WifiNameCode_2"))
        return 2;
    return env.has("FTNNo_wlan_WifiNameCode_1") ? 1 : 0;
}

/// The file, read and checked whole against --model and the window's input rules.
int readFile(CliContext &ctx, const QString &path, ParamFileValues &file)
{
    // The checks run in order: file problems, then refused values, then the window's input rules.
    // Each one stops with ExitUsage.
    const ParamFileRead read = ReadParamFile(path, ctx.options.model);
    switch (read.problem) {
    case FileProblem::Unreadable:
        return ctx.fail(ExitUsage, QStringLiteral("Lang_Param_FileNotRead"), path);
    case FileProblem::OtherModel:
        return ctx.fail(ExitUsage, QStringLiteral("PrintCfgSame"));
    case FileProblem::BadIndex:
        return ctx.fail(ExitUsage, QStringLiteral("Lang_Param_FileBadKey"), read.badKey);
    case FileProblem::None:
        break;
    }
    // A non-empty result names the first refused value, which is shown through Cli_Err_BadValue.
    if (const QString refused = FirstRefusedFileValue(read.file, wifiNameKind(pageEnv(ctx)));
        !refused.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), refused);
    // The window's own check, with its message, before any frame.
    if (const QString problem = FileInputProblem(pageEnv(ctx), read.file, langLookup()); !problem.isEmpty())
        return ctx.failText(ExitUsage, problem);
    // `file` is assigned only after every check has passed, so a caller never gets a half-checked
    // file.
    file = read.file;
    return ExitOk;
}

/// Every command here needs --model and exactly one file argument (plus its options).
int needModelAndFile(CliContext &ctx, const QStringList &args)
{
    // A wrong argument count gives a bare ExitUsage. Options must already be taken out of args,
    // which is why runApply removes --json, --report and --wait first.
    if (args.size() != 1)
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    return ExitOk;
}

void printDifferences(CliContext &ctx, const QList<RowDifference> &differences)
{
    // Each line is control, printer value and file value, separated by tabs, with each value
    // formatted by PrintableValue for its control.
    for (const RowDifference &d : differences)
        ctx.out << d.control << '\t' << PrintableValue(d.control, d.printer) << '\t'
                << PrintableValue(d.control, d.file) << '\n';
    // Lines end in '\n' rather than endl, so one flush pushes out the whole listing.
    ctx.out.flush();
}

int runSave(CliContext &ctx, const QStringList &args)
{
    if (const int code = needModelAndFile(ctx, args); code != ExitOk)
        return code;
    // Save always reads in millimetres. Diff reads in the file's own unit, so that the values it
    // compares share one unit.
    ParamPage page;
    if (const QString failure = ReadPageForFile(Cmd(), pageEnv(ctx), UnitMm, page, langLookup());
        !failure.isEmpty())
        return printerFailure(ctx, failure);
    // ParamFileTarget may change the given name. The path printed is the one actually written.
    const QString target = ParamFileTarget(args.first());
    if (!SaveParamFile(target, ctx.options.model, page))
        return ctx.fail(ExitUsage, QStringLiteral("Lang_Param_FileNotSaved"), target);
    ctx.out << target << Qt::endl;
    return ExitOk;
}

int runDiff(CliContext &ctx, const QStringList &args)
{
    if (const int code = needModelAndFile(ctx, args); code != ExitOk)
        return code;
    ParamFileValues file;
    if (const int code = readFile(ctx, args.first(), file); code != ExitOk)
        return code;
    ParamPage page;
    if (const QString failure = ReadPageForFile(Cmd(), pageEnv(ctx), file.unit, page, langLookup());
        !failure.isEmpty())
        return printerFailure(ctx, failure);
    const QList<RowDifference> differences = FileDifferences(page, file);
    printDifferences(ctx, differences);
    // The exit code tells scripts the result: ExitPrinter as soon as one row differs, ExitOk when
    // none do.
    return differences.isEmpty() ? ExitOk : ExitPrinter;
}

QJsonArray differencesJson(const QList<RowDifference> &differences)
{
    QJsonArray rows;
    for (const RowDifference &d : differences) {
        // The JSON rows carry the same three fields as the tab-separated output, formatted the
        // same way.
        rows.append(QJsonObject{{QStringLiteral("control"), d.control},
                                {QStringLiteral("printer"), PrintableValue(d.control, d.printer)},
                                {QStringLiteral("file"), PrintableValue(d.control, d.file)}});
    }
    return rows;
}

int applyFailure(CliContext &ctx, const StationOutcome &outcome)
{
    // A failed check is a usage error. Read, write and no-return failures are printer errors with
    // the port prefix. Verified gives ExitOk, though runApply only calls this for the other
    // stages.
    switch (outcome.stage) {
    case StationStage::CheckFailed:
        return ctx.failText(ExitUsage, outcome.message);
    case StationStage::ReadFailed:
    case StationStage::WriteFailed:
    case StationStage::NoReturn:
        return printerFailure(ctx, outcome.message);
    case StationStage::Verified:
        break;
    }
    return ExitOk;
}

int runApply(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    const bool json = TakeFlag(args, QStringLiteral("--json"));
    bool reportMissing = false;
    bool waitMissing = false;
    const std::optional<QString> reportDir = TakeOption(args, QStringLiteral("--report"), &reportMissing);
    const std::optional<QString> wait = TakeOption(args, QStringLiteral("--wait"), &waitMissing);
    // Without --wait the wait is 30 seconds. With it, the text goes through ParseUnsigned with 600
    // as its second argument, and an empty result counts as a bad value.
    const std::optional<quint64> waitSeconds = wait ? ParseUnsigned(*wait, 600) : std::optional<quint64>(30);
    // A --report or --wait with no value, or an unparsable wait, gives a bare ExitUsage before the
    // file is even read.
    if (reportMissing || waitMissing || !waitSeconds)
        return ExitUsage;
    if (const int code = needModelAndFile(ctx, args); code != ExitOk)
        return code;
    ParamFileValues file;
    if (const int code = readFile(ctx, args.first(), file); code != ExitOk)
        return code;

    StationHooks hooks;
    hooks.text = langLookup();
    // Seconds become milliseconds: the default 30 becomes 30000.
    hooks.restartWaitMs = int(*waitSeconds * 1000);
    const StationOutcome outcome = ApplyAndVerify(Cmd(), pageEnv(ctx), file, hooks);
    if (outcome.stage != StationStage::Verified)
        return applyFailure(ctx, outcome);

    // The JSON is a single compact line holding the written controls and the rows that did not
    // stick.
    if (json) {
        const QJsonObject root{{QStringLiteral("written"), QJsonArray::fromStringList(outcome.written)},
                               {QStringLiteral("notStuck"), differencesJson(outcome.notStuck)}};
        ctx.out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)) << Qt::endl;
    } else {
        printDifferences(ctx, outcome.notStuck);
    }
    // The report is appended before the notStuck failure below, so printers whose rows did not
    // stick are recorded too. ReadStationIdentity asks the printer once more, for its serial
    // number and firmware.
    if (reportDir) {
        StationRecord record = ReadStationIdentity(ctx, outcome.written, differencesJson(outcome.notStuck));
        if (!AppendStationRecord(*reportDir, record))
            return ctx.fail(ExitUsage, QStringLiteral("Lang_Param_FileNotSaved"),
                            StationReportPath(*reportDir));
    }
    // Rows that did not stick make the run fail with ExitPrinter and name their controls, but only
    // after the output and report are written.
    if (!outcome.notStuck.isEmpty()) {
        QStringList rows;
        for (const RowDifference &d : outcome.notStuck)
            rows.append(d.control);
        return ctx.fail(ExitPrinter, QStringLiteral("Lang_Station_NotStuck"),
                        rows.join(QStringLiteral(", ")));
    }
    return ExitOk;
}

QString onOff(const std::optional<bool> &value)
{
    // An unknown switch prints as an empty field, not as "off".
    return !value ? QString() : *value ? QStringLiteral("on") : QStringLiteral("off");
}

int printIdentity(CliContext &ctx)
{
    const IdentityReading r = ReadIdentity(Cmd(), pageEnv(ctx));
    if (!r.portOpened)
        return printerFailure(ctx, LangText(QStringLiteral("_Err_OpenPort")));
    if (!r.answered)
        return printerFailure(ctx, LangText(QStringLiteral("FormDownloadFont_ErrIO")));
    const std::pair<const char *, QString> rows[] = {
        {"model", r.model.value_or(QString())},     {"maker", r.maker.value_or(QString())},
        {"printer", r.printer.value_or(QString())}, {"head-maker", r.headMaker.value_or(QString())},
        {"eth-info", onOff(r.ethernetInfo)},        {"serial-info", onOff(r.serialInfo)},
    };
    for (const auto &[name, value] : rows)
        ctx.out << name << '\t' << value << '\n';
    ctx.out.flush();
    // An incomplete reading still prints every row it has, then fails with _Err_ReadData.
    return r.complete ? ExitOk : printerFailure(ctx, LangText(QStringLiteral("_Err_ReadData")));
}

/// "--name VALUE" into `field`; false when the option has no value.
bool takeName(QStringList &args, const char *option, std::optional<QString> &field)
{
    bool missing = false;
    field = TakeOption(args, QLatin1String(option), &missing);
    // When the option is absent, `field` is left empty and the call still succeeds.
    return !missing;
}

bool takeSwitch(QStringList &args, const char *option, std::optional<bool> &field)
{
    bool missing = false;
    const std::optional<QString> value = TakeOption(args, QLatin1String(option), &missing);
    // Only "on" and "off" are accepted. For example, "--eth-info yes" makes the whole command a
    // bare ExitUsage.
    if (missing || (value && *value != QLatin1String("on") && *value != QLatin1String("off")))
        return false;
    if (value)
        field = *value == QLatin1String("on");
    return true;
}

int runIdentity(CliContext &ctx, const QStringList &arguments)
{
    // --factory is checked before --model, so a run missing both reports the factory message.
    if (!ctx.options.factory)
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_IdentityNeedsFactory"));
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    QStringList args = arguments;
    IdentityRequest request;
    // Any argument left after the known options are taken out makes this a usage error.
    if (!takeName(args, "--model-name", request.model) || !takeName(args, "--maker", request.maker) ||
        !takeName(args, "--printer-name", request.printer) ||
        !takeName(args, "--head-maker", request.headMaker) ||
        !takeSwitch(args, "--eth-info", request.ethernetInfo) ||
        !takeSwitch(args, "--serial-info", request.serialInfo) || !args.isEmpty())
        return ExitUsage;
    // With no option given, the command reads and prints the identity instead of writing it.
    const bool nothingAsked = !request.model && !request.maker && !request.printer && !request.headMaker &&
                              !request.ethernetInfo && !request.serialInfo;
    if (nothingAsked)
        return printIdentity(ctx);
    // The request is checked before the port is touched, so a refused value sends nothing.
    if (const QString refusal = IdentityRefusal(request, langLookup()); !refusal.isEmpty())
        return ctx.failText(ExitUsage, refusal);
    const IdentityWriteResult written = WriteIdentity(Cmd(), pageEnv(ctx), request);
    if (!written.portOpened)
        return printerFailure(ctx, LangText(QStringLiteral("_Err_OpenPort")));
    if (!written.answered)
        return printerFailure(ctx, LangText(QStringLiteral("FormDownloadFont_ErrIO")));
    if (!written.failed.isEmpty()) {
        QStringList names;
        // A key with no language text is shown as the raw key.
        for (const QString &key : written.failed)
            names.append(LangText(key).isEmpty() ? key : LangText(key));
        return printerFailure(
            ctx, LangText(QStringLiteral("Lang_Identity_NotWritten")).arg(names.join(QStringLiteral(", "))));
    }
    return ExitOk;
}

} // namespace

const QList<CliCommand> &StationCommands()
{
    static const QList<CliCommand> commands = {
        {"save", "save FILE.prt   read the printer of --model and write its parameters to FILE.prt", runSave},
        {"diff", "diff FILE.prt   print every row where printer and file differ: control, printer, file",
         runDiff},
        {"apply",
         "apply FILE.prt [--json] [--report DIR] [--wait SECONDS]   write the rows that differ, restart, "
         "read back; print every row that did not stick",
         runApply},
        {"identity",
         "identity [--model-name T] [--maker T] [--printer-name T] [--head-maker T] [--eth-info on|off] "
         "[--serial-info on|off]   (--factory) write the production-line identity; without options print it",
         runIdentity},
    };
    return commands;
}
