// vexel-cli commands that answer from the product data alone, without a printer:
// models, features and check.
#include "CliCommands.h"

#include "model/FeatureTable.h"
#include "model/HouseModels.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

namespace
{

/// The base model the feature table is asked about: --model is a shown name.
QString baseModelOf(const CliContext &ctx)
{
    return NamesOfShownModel(ctx.options.model).basName;
}

int runModels(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty())
        return ExitUsage;
    for (const QString &shown : HousePrinterList()) {
        const QString base = NamesOfShownModel(shown).basName;
        ctx.out << shown << '\t' << base << '\t' << ModelGroupsOf(base).join(QLatin1Char(',')) << '\n';
    }
    ctx.out.flush();
    return ExitOk;
}

int runFeatures(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty())
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    for (const QString &key : FTNKeysOf(baseModelOf(ctx)))
        ctx.out << key << '\n';
    ctx.out.flush();
    return ExitOk;
}

int runCheck(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1)
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    // An unknown key reads as "feature absent", as it does for every caller.
    ctx.out << (FTNCheckModel(args.at(0), baseModelOf(ctx)) ? "true" : "false") << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &ModelCommands()
{
    static const QList<CliCommand> commands = {
        {"models", "models                      house models: shown name, base name, groups (tab-separated)",
         runModels},
        {"features", "features                    feature keys that hold for --model, in table order",
         runFeatures},
        {"check", "check KEY                   true or false: does --model have the feature KEY", runCheck},
    };
    return commands;
}
