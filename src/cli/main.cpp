// vexel-cli: the utility's core operations without a window, for scripts and
// production lines.
//   vexel-cli [--port SETTING] [--model NAME] [--factory] [--quick] [--lang LCID] COMMAND ...
// Exit status: 0 success, 1 the printer did not answer or refused, 2 bad usage or input.

#include "CliCommands.h"
#include "CliContext.h"
#include "CliDebugLog.h"

#include "app/CommandLibraryStart.h"
#include "base/ProgramFolder.h"
#include "app/ProgramOptions.h"
#include "lang/LangFile.h"
#include "link/FlightRecorder.h"
#include "link/TransportBackend.h"
#include "model/HouseModels.h"
#include "model/ModelNames.h"
#include "protocol/CommandLayer.h"

#include <QCoreApplication>

namespace {

QList<CliCommand> allCommands()
{
    // The order here is the order of the usage lines and of the lookup. main takes the first name
    // that matches, so a duplicate name in a later table never runs.
    return ProtocolCommands() + ConsoleCommands() + ModelCommands() + StatusCommands() + ValueCommands() +
           ParamCommands() + WriteParamCommands() + ConnectCommands() + FontKeyCommands() +
           ToolCommands() + StationCommands() +
           FilesCommands() + FirmwareCommands() + SwitchTestCommands() + DoctorCommands() + SupportCommands() +
           ScreenCommands() + FontLibCommands();
}

void printUsage(QTextStream &stream)
{
    stream << "usage: vexel-cli [--port SETTING] [--model NAME] [--factory] [--quick] [--lang LCID] "
              "COMMAND ...\n"
              "  SETTING: USB | COM1,115200,n,8,1,c | LPT1 | NET,127.0.0.1,9100   (default USB)\n"
              "  --quick: end each exchange as soon as the reply is in, instead of the fixed pauses\n"
              "commands:\n";
    // One line per command, taken from each command's usage text.
    for (const CliCommand &c : allCommands())
        stream << "  " << c.usage << "\n";
    stream.flush();
}

/// Global options come before the command; everything after it belongs to the command.
bool parseOptions(const QStringList &arguments, CliOptions &options)
{
    // Starts at 1 to skip the program name. Options are read only up to the first plain word:
    // "--model X rtc get" gives command rtc with args [get], but "rtc get --model X" hands
    // "--model X" to rtc. An unknown "--" word, an option missing its value, or no command at all
    // returns false.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--factory")) {
            options.factory = true;
        } else if (a == QLatin1String("--quick")) {
            options.quick = true;
        } else if ((a == QLatin1String("--port") || a == QLatin1String("--model") || a == QLatin1String("--lang"))) {
            if (!hasValue)
                return false;
            const QString value = arguments.at(++i);
            if (a == QLatin1String("--port"))
                options.port = value;
            else if (a == QLatin1String("--model"))
                options.model = value;
            else
                options.lang = value;
        } else if (a.startsWith(QLatin1String("--"))) {
            return false;
        } else {
            options.command = a;
            options.args = arguments.mid(i + 1);
            return true;
        }
    }
    return false;
}

/// Creates the printer object and sets the command layer up for the chosen port.
int prepareCommandLayer(CliContext &ctx)
{
    // The language is set first, so the texts and messages loaded next come in that language.
    SetCurrentLangID(ctx.options.lang);
    CommandLayer &cmd = Cmd();
    ReloadCommonTexts(cmd.Texts);
    cmd.Messages = &ctx.messages;
    // --factory selects parameter zone 0; otherwise zone 1 is used.
    cmd.ParamZone = ctx.options.factory ? 0 : 1;
    cmd.SetTiming(ctx.options.quick ? ReplyTiming::Quick : ReplyTiming::Compatible);
    // The transport is built from the port text before the printer handle; a setting it rejects
    // exits 2.
    if (!CreateTransportBackend(ctx.options.port, CurrentTransportConfig()))
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadPortSetting"), ctx.options.port);
    cmd.CurrentPortSetting = ctx.options.port;
    const int created = PrinterCreator(&cmd.Handle, QString::fromLatin1(TransportModelId));
    // A creation code other than TransportOk is appended after a colon to the create-printer text,
    // and the run exits 1.
    if (created != TransportOk)
        return ctx.failText(ExitPrinter, cmd.Texts.ErrCreatePrinter + QLatin1Char(':') + QString::number(created));
    return ExitOk;
}

/// The command support library, bound as the window binds it, so that its brand
/// switches (key-number frames for every parameter ...) hold here too.
void startCommandLibrary()
{
    const QString folder = ProgramFolder();
    // Only the tool type and the OEM company from the program options reach the library.
    const ProgramOptions options = ReadProgramOptions(folder, {});
    CmdsStartSettings start;
    start.toolType = options.toolType;
    start.oemCo = options.oemCo;
    StartCommandLibrary(folder, start);
}

/// A --model that names no house model would be taken for a printer it is not.
bool knownModel(const QString &shown)
{
    // An empty --model passes here; commands that need one check it themselves.
    return shown.isEmpty() || FindHouseModel(NamesOfShownModel(shown).basName) != nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const CliDebugLog debugLog;
    CliContext ctx;
    const QStringList arguments = QCoreApplication::arguments();
    // --help or -h anywhere, even after the command, prints usage to stdout and exits 0 before the
    // library is started.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        printUsage(ctx.out);
        return ExitOk;
    }
    if (!parseOptions(arguments, ctx.options)) {
        printUsage(ctx.err);
        return ExitUsage;
    }
    const QList<CliCommand> commands = allCommands();
    const auto command = std::find_if(commands.begin(), commands.end(), [&](const CliCommand &c) {
        return ctx.options.command == QLatin1String(c.name);
    });
    // An unknown or missing command exits 2 with full usage on stderr, before the library is
    // started.
    if (command == commands.end()) {
        printUsage(ctx.err);
        return ExitUsage;
    }
    startCommandLibrary();
    StartFlightRecorder({DefaultFlightRecorderFolder()});
    // For an unknown model the language is set only for the message; no printer handle is created,
    // and the library is unbound before exit 2.
    if (!knownModel(ctx.options.model)) {
        SetCurrentLangID(ctx.options.lang);
        const int code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_UnknownModel"), ctx.options.model);
        CmdsLib().UnInit();
        return code;
    }
    // When the command layer cannot be prepared, the library is unbound and the command never
    // runs.
    if (const int prepared = prepareCommandLayer(ctx); prepared != ExitOk) {
        CmdsLib().UnInit();
        return ctx.closePrinterFailure(prepared);
    }
    const int code = ctx.closePrinterFailure(command->run(ctx, ctx.options.args));
    // A command that exits 2 without reporting anything, such as rtc with no words, gets its own
    // usage line on stderr.
    if (code == ExitUsage && !ctx.reported)
        ctx.err << "usage: vexel-cli [options] " << command->usage << Qt::endl;
    // The printer handle is destroyed before the library is unbound.
    PrinterDestroy(&Cmd().Handle);
    CmdsLib().UnInit();
    return code;
}
