// vexel-cli commands of the printer value tables: values COMBO lists the choices a
// parameter combo offers for --model, one "code=display" per line.
#include "CliArgs.h"
#include "CliCommands.h"

#include "model/FeatureTable.h"
#include "model/ModelNames.h"
#include "model/ValueListCatalog.h"

namespace {

int runValues(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const std::optional<QString> generationText = TakeOption(args, QStringLiteral("--generation"), &missing);
    if (missing || args.size() != 1)
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    int generation = 2;
    if (generationText) {
        if (*generationText != QLatin1String("1") && *generationText != QLatin1String("2"))
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadGeneration"), *generationText);
        generation = generationText->toInt();
    }

    // --model is a shown name; the feature table is asked about its base model.
    SetFTNCurrentModel(NamesOfShownModel(ctx.options.model).basName);
    ValueContext context = LiveValueContext();
    context.protocolGeneration = generation;
    const QString selected = ctx.options.model;
    context.autoLanguageByDefault = [selected] { return selected == AutoLanguageDefaultModel(); };
    ValueLists lists(context);
    QStringList list;
    if (!BuildValueListByCombo(lists, args.first(), &list))
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_UnknownCombo"), args.first());
    for (const QString &entry : list)
        ctx.out << entry << '\n';
    ctx.out.flush();
    return ExitOk;
}

} // namespace

const QList<CliCommand> &ValueCommands()
{
    static const QList<CliCommand> commands = {
        {"values", "values COMBO [--generation 1|2]   the choices of a parameter combo for --model",
         runValues},
    };
    return commands;
}
