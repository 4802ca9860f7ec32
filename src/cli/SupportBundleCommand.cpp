// vexel-cli support-bundle PATH: one archive with the flight recorder, the debug log,
// the settings files (secrets starred) and what is known of the program and printer.
// The firmware version is asked of the printer on --port; a printer that does not
// answer leaves it "unknown" and the bundle is written all the same.
#include "CliCommands.h"
#include "CliDebugLog.h"

#include "base/ProgramFolder.h"
#include "base/UserDataFolder.h"
#include "lang/LangFile.h"
#include "link/FlightRecorder.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"
#include "status/FirmwareVersion.h"
#include "tools/SupportBundle.h"

namespace
{

QString AskFirmwareVersion(const CliContext &ctx)
{
    const PrinterTraits printer =
        ctx.options.model.isEmpty()
            ? PrinterTraits{}
            : TraitsOfModel(NamesOfShownModel(ctx.options.model).basName, ctx.options.factory);
    UserMessages *messages = Cmd().Messages;
    Cmd().Messages = nullptr; // a printer that is not there is a fact of the bundle, not an error
    QString version;
    ReadFirmwareVersion(Cmd(), printer, true, version);
    Cmd().Messages = messages;
    return version;
}

int runSupportBundle(CliContext &ctx, const QStringList &args)
{
    if (args.size() != 1 || args.first().isEmpty())
        return ExitUsage;
    SupportFacts facts;
    facts.model = ctx.options.model;
    facts.portSetting = ctx.options.port;
    facts.firmwareVersion = AskFirmwareVersion(ctx);
    facts.recorderFolder = DefaultFlightRecorderFolder();
    facts.debugLogFolder = CliDebugLogFolder();
    facts.settingsPlaces = SettingsPlaces(ProgramFolder(), MakeUserDataFolder());
    QString why;
    if (!WriteSupportBundle(args.first(), facts, &why))
        return ctx.failText(ExitUsage, LangText(QStringLiteral("Lang_Bundle_Failed")).arg(args.first(), why));
    ctx.out << args.first() << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &SupportCommands()
{
    static const QList<CliCommand> commands = {
        {"support-bundle",
         "support-bundle PATH         one .tar.gz with the flight recorder, debug log, settings and versions",
         runSupportBundle},
    };
    return commands;
}
