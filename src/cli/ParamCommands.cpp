// vexel-cli read-params: the parameter page's whole read, one line per shown row.
#include "CliArgs.h"
#include "CliCommands.h"

#include "lang/LangFile.h"
#include "params/ParamSession.h"
#include "protocol/CommandLayer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Writes one compact JSON object on a single line. Its rows include items that failed (ok false),
// while the plain output lists only items read without failure.
void printJson(CliContext &ctx, const ParamPage &page, const ReadResult &result)
{
    QJsonArray rows;
    for (const ReadItem &item : ShownReadItems(page, result)) {
        QJsonObject row;
        row.insert(QStringLiteral("tab"), item.tab);
        row.insert(QStringLiteral("control"), item.control);
        // The value is the page row's shown form after the read, looked up by the item's control
        // name.
        row.insert(QStringLiteral("value"), page.row(item.control)->shownValue());
        row.insert(QStringLiteral("ok"), item.ok);
        rows.append(row);
    }
    QJsonObject root;
    root.insert(QStringLiteral("dpi"), result.dpi);
    root.insert(QStringLiteral("rows"), rows);
    root.insert(QStringLiteral("report"), result.report);
    ctx.out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)) << Qt::endl;
}

int runReadParams(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    // --json may stand anywhere; any other argument left over is bad usage.
    const bool json = TakeFlag(args, QStringLiteral("--json"));
    if (!args.isEmpty())
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));

    ParamPage page;
    const PageEnv env = LivePageEnv(ctx.options.model, 0, ctx.options.factory, false);
    ReadHooks hooks;
    hooks.text = [](const QString &key) { return LangText(key); };
    const ParamReadOutcome outcome = ReadAllParameters(Cmd(), page, env, hooks);
    // A port that fails to open exits with ExitPrinter and adds no message here.
    if (outcome.start == ReadStart::PortFailed)
        return ExitPrinter;
    if (outcome.start == ReadStart::NoAnswer)
        return ctx.fail(ExitPrinter, QStringLiteral("FormDownloadFont_ErrIO"));
    const ReadResult &result = outcome.result;
    // Without a DPI reading nothing is printed, even rows that were read.
    if (!result.dpiRead)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));

    if (json) {
        printJson(ctx, page, result);
    } else {
        for (const ReadItem &item : ShownReadItems(page, result)) {
            if (item.ok)
                ctx.out << item.control << '\t' << page.row(item.control)->shownValue() << '\n';
        }
        ctx.out.flush();
    }
    // On a partial read the good rows are already printed; the report then goes to stderr and the
    // exit code is ExitPrinter.
    if (!result.ok) {
        ctx.err << result.report;
        ctx.err.flush();
        return ExitPrinter;
    }
    return ExitOk;
}

} // namespace

const QList<CliCommand> &ParamCommands()
{
    static const QList<CliCommand> commands = {
        {"read-params", "read-params [--json]   read every parameter of --model, one row a line", runReadParams},
    };
    return commands;
}
