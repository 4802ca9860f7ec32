// vexel-cli write-params: reads the page as read-params does, applies CONTROL=VALUE
// assignments to its rows, then writes the rows named (with --all every shown row
// that was read, as btnSet does). Every value passes the window's key filters and
// limits first; what the window would not take is refused before anything is sent.
#include "CliArgs.h"
#include "CliCommands.h"

#include "lang/LangFile.h"
#include "params/InputFilters.h"
#include "params/ParamSession.h"
#include "params/ParamWriter.h"
#include "protocol/CommandLayer.h"

namespace
{

/// One assignment into its row: a combo by its shown text, an edit by its text, an
/// address or MAC by its dotted or colon form. False when the value does not fit.
bool assign(ParamRow &row, const QString &value)
{
    switch (row.kind) {
    case RowKind::Combo: {
        const qsizetype at = row.combo.items.indexOf(value);
        if (at < 0)
            return false;
        row.combo.index = int(at);
        return true;
    }
    case RowKind::Edit:
        row.text = value;
        return true;
    case RowKind::Address:
    case RowKind::Mac: {
        const bool address = row.kind == RowKind::Address;
        const QStringList parts = value.split(QLatin1Char(address ? '.' : ':'));
        if (parts.size() != (address ? 4 : 6))
            return false;
        row.parts = parts;
        return true;
    }
    }
    return false;
}

/// The wifi-name filter the window uses for the model.
int wifiNameKind(const PageEnv &env)
{
    if (env.has("FTNNo_wlan_WifiNameCode_2"))
        return 2;
    return env.has("FTNNo_wlan_WifiNameCode_1") ? 1 : 0;
}

/// Every CONTROL=VALUE before the printer is asked anything: a row of the page, and
/// a value that the row's edit would take as typed and that cannot break a frame.
int checkAssignments(CliContext &ctx, const PageEnv &env, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const QString control = assignment.left(qMax<qsizetype>(equals, 0));
        const ParamSpec *spec = equals > 0 ? FindParamSpec(control) : nullptr;
        if (!spec)
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_UnknownControl"), control);
        const QString value = assignment.mid(equals + 1);
        const bool typed =
            spec->row == RowKind::Combo || TypedValueAccepted(control, value, wifiNameKind(env));
        if (!typed || !FrameSafeText(value))
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), assignment.left(80));
    }
    return ExitOk;
}

int applyOnly(CliContext &ctx, ParamPage &page, const QString &list)
{
    const QStringList controls = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &control : controls) {
        const ParamRow *row = page.row(control);
        if (!row || row->flagName.isEmpty())
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_UnknownControl"), control);
    }
    for (ParamRow &row : page.rows) {
        if (TTyp_RwFlag *flag = row.flagName.isEmpty() ? nullptr : page.flag(row.flagName))
            flag->checked = controls.contains(row.control);
    }
    return ExitOk;
}

int runWriteParams(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const std::optional<QString> only = TakeOption(args, QStringLiteral("--only"), &missing);
    if (missing)
        return ExitUsage;
    const bool all = TakeFlag(args, QStringLiteral("--all"));
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));

    if (args.isEmpty() && !all && !only)
        return ExitUsage; // nothing to write
    ParamPage page;
    const PageEnv env = LivePageEnv(ctx.options.model, 0, ctx.options.factory, false);
    if (const int code = checkAssignments(ctx, env, args); code != ExitOk)
        return code;
    ReadHooks readHooks;
    readHooks.text = [](const QString &key) { return LangText(key); };
    const ParamReadOutcome read = ReadAllParameters(Cmd(), page, env, readHooks);
    if (read.start == ReadStart::PortFailed)
        return ExitPrinter;
    if (read.start == ReadStart::NoAnswer)
        return ctx.fail(ExitPrinter, QStringLiteral("FormDownloadFont_ErrIO"));
    if (!read.result.dpiRead)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));
    if (!read.result.ok) {
        // Rows that were not read would go back with whatever they hold: write nothing.
        ctx.err << read.result.report;
        ctx.err.flush();
        return ExitPrinter;
    }

    if (only) {
        if (const int code = applyOnly(ctx, page, *only); code != ExitOk)
            return code;
    }
    for (const QString &assignment : std::as_const(args)) {
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        ParamRow *row = equals > 0 ? page.row(assignment.left(equals)) : nullptr;
        if (!row)
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_UnknownControl"), assignment.left(equals));
        if (!assign(*row, assignment.mid(equals + 1)))
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), assignment.left(80));
        row->edited = true;
        // A choice changes what the page offers, as it does on screen.
        if (row->control == QLatin1String("cmbProtocol"))
            page.SetDensityRange();
        else if (row->control == QLatin1String("cmbPaperSensor"))
            page.PaperTypeReaction(false);
        else if (row->control == QLatin1String("cmbDControlCodes"))
            page.RelayDplRows();
    }

    // Named rows only, unless every row read goes back or --only names the rows.
    page.writeOnlyEdited = !all && !only;
    WriteHooks hooks;
    hooks.text = [](const QString &key) { return LangText(key); };
    // The window's check first, with its message; then a named row the model does not
    // show, which would silently stay unwritten.
    if (const InputCheckResult check = CheckInput(page, hooks.text); !check.ok)
        return ctx.failText(ExitUsage, check.message);
    for (const ParamRow &row : std::as_const(page.rows)) {
        if (row.edited && !page.RowShown(row))
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_RowNotShown"), row.control);
    }
    const WriteOutcome outcome = WriteAllParameters(Cmd(), page, hooks);
    switch (outcome.start) {
    case WriteStart::CheckFailed:
        return ctx.failText(ExitUsage, outcome.message);
    case WriteStart::PortFailed:
        return ExitPrinter;
    case WriteStart::NoAnswer:
    case WriteStart::WriteFailed:
        return ctx.failText(ExitPrinter, outcome.message);
    case WriteStart::Written:
        break;
    }
    ctx.out << outcome.message << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &WriteParamCommands()
{
    static const QList<CliCommand> commands = {
        {"write-params",
         "write-params [--all | --only CONTROL,...] [CONTROL=VALUE ...]   read the page of --model, "
         "write the rows named (--all: every row read)",
         runWriteParams},
    };
    return commands;
}
