// vexel-cli firmware check: the printer's firmware version against the latest one the
// firmware list service offers for the model. Prints current, latest, newer: yes/no and
// the link. The service address is --service URL, else the run's address variable,
// else the one the system options remember (as the window reads it), else the built-in one.
#include "CliArgs.h"
#include "CliProfileFolder.h"
#include "FirmwareSubcommands.h"

#include "lang/LangFile.h"
#include "model/ModelNames.h"
#include "model/SysPmStore.h"
#include "protocol/CommandLayer.h"
#include "status/FirmwareVersionCheck.h"

namespace
{

QString text(const QString &key)
{
    const QString shown = LangText(key);
    return shown.isEmpty() ? key : shown;
}

/// The address the window would ask, read without writing any setting.
QString rememberedListAddress()
{
    const QString folder = CliProfileFolder();
    if (folder.isEmpty())
        return FirmwareListAddress(nullptr);
    const SysPmStore store(folder);
    return FirmwareListAddress(&store);
}

} // namespace

int RunFirmwareCheck(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const std::optional<QString> service = TakeOption(args, QStringLiteral("--service"), &missing);
    if (missing || !args.isEmpty())
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    const ModelNamePair names = NamesOfShownModel(ctx.options.model);
    const PrinterTraits printer = TraitsOfModel(names.basName, ctx.options.factory);
    const QString address = service ? *service : rememberedListAddress();
    const VersionCheck check =
        CheckFirmwareVersion(Cmd(), printer, address, ctx.options.model, LibraryFirmwareListQuery());
    if (check.verdict == VersionVerdict::NoPrinterAnswer)
        return ctx.failText(ExitPrinter, Cmd().Texts.ProbeNoAnswer);
    ctx.out << "current\t" << check.current << '\n';
    if (check.verdict == VersionVerdict::ServiceFailed) {
        ctx.out.flush();
        return ctx.failText(ExitPrinter,
                            text(QStringLiteral("Lang_All_00210078_11")) + QLatin1Char(' ') + address);
    }
    ctx.out << "latest\t" << check.latest << '\n';
    if (check.verdict == VersionVerdict::NotComparable) {
        ctx.out.flush();
        return ctx.failText(ExitPrinter, text(QStringLiteral("Lang_Fw_VersionNotComparable")));
    }
    ctx.out << "newer\t" << (check.verdict == VersionVerdict::Newer ? "yes" : "no") << '\n';
    if (!check.link.isEmpty())
        ctx.out << "link\t" << check.link << '\n';
    ctx.out.flush();
    return ExitOk;
}
