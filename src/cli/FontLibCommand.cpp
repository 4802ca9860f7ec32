// vexel-cli fontlib PATH: sends a font library the way the model takes it, the
// program's own transfer or the command support library's, with progress on a
// terminal and Ctrl-C cancelling between packets.
#include "CliCommands.h"
#include "CliInterrupt.h"
#include "CliProgressLine.h"

#include "firmware/FontLibModel.h"
#include "firmware/FontLibType1.h"
#include "firmware/FontLibType2.h"
#include "lang/LangFile.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"
#include "protocol/CommandSupportLibrary.h"

#include <QFileInfo>

namespace
{

/// The transfer's line, with packets done of all when the total is known.
QString fontLibLine(int done, int total, const QString &line, double)
{
    return total > 0 ? line + QStringLiteral(" (%1/%2)").arg(done).arg(total) : line;
}

int runFontLib(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1)
        return ExitUsage;
    const QString path = args.at(0).trimmed();
    if (!QFileInfo(path).isFile())
        return ctx.fail(ExitUsage, QStringLiteral("_Err_FileNotExist"));
    // Without a model the program's own transfer is used; a named model decides.
    FontLibModel model;
    model.ownWay = true;
    if (!ctx.options.model.isEmpty()) {
        model = FontLibModelOf(NamesOfShownModel(ctx.options.model).basName);
        if (!model.ownWay && !model.libraryWay)
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_FontLibNotOffered"), ctx.options.model);
    }

    FontLibTexts texts;
    texts.lookup = [](const QString &key) { return LangText(key); };
    const InterruptCancels interrupt;
    JobResult failed;
    {
        CliProgressLine context(ctx.err, fontLibLine);
        if (model.ownWay) {
            FontLibType1Request request;
            request.path = path;
            request.writeSettleMs = model.writeSettleMs;
            FontLibType1Report report;
            failed = RunFontLibType1(Cmd(), texts, request, context, report);
        } else {
            CmdsLib().RegisterPortFunctions();
            FontLibType2Report report;
            failed = RunFontLibType2(Cmd(), CmdsLib(), texts, {path}, context, report);
        }
    }
    if (failed && failed->cancelled)
        return ctx.failText(ExitPrinter, failed->message);
    if (failed)
        return ctx.failText(
            ExitPrinter, LangText(QStringLiteral("Cli_Err_OnPort")).arg(failed->message, ctx.options.port));
    ctx.out << texts.success() << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &FontLibCommands()
{
    static const QList<CliCommand> commands = {
        {"fontlib", "fontlib PATH   (send a font library; Ctrl-C cancels between packets)", runFontLib},
    };
    return commands;
}
