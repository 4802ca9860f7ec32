// vexel-cli status, info, set-serial and test: the printer panel and the function-test page.
#include "CliArgs.h"
#include "model/ModelGroups.h"
#include "CliCommands.h"

#include "lang/LangFile.h"
#include "link/PortDialogModels.h"
#include "model/HouseModels.h"
#include "model/ModelNames.h"
#include "protocol/PortGuard.h"
#include "status/StatusReader.h"
#include "status/TestPage.h"

namespace {

// An empty --model sets `code` with the Cli_Err_NeedModel message. Callers start `code` at
// ExitUsage, so their other checks return a bare usage code.
std::optional<PrinterTraits> traitsOf(CliContext &ctx, int &code)
{
    if (ctx.options.model.isEmpty()) {
        code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
        return std::nullopt;
    }
    return TraitsOfModel(NamesOfShownModel(ctx.options.model).basName, ctx.options.factory);
}

int noAnswer(CliContext &ctx)
{
    // The text comes from the shared command layer's own probe message.
    return ctx.failText(ExitPrinter, Cmd().Texts.ProbeNoAnswer);
}

/// What the model change does before the panel's buttons: probe the frame family
/// with the port opened quietly, then close it again.
bool probeLikeAModelChange(const PrinterTraits &printer)
{
    // If the quiet open fails, the caller returns ExitPrinter with no message of its own.
    if (!Cmd().EnsurePortOpenQuiet(true))
        return false;
    // The probed generation is stored on the shared command layer, where the later reads find it.
    Cmd().ProtocolGeneration = ProbeModelProtocol(Cmd(), printer.model);
    Cmd().ClosePortChecked();
    return true;
}

int runStatus(CliContext &ctx, const QStringList &args)
{
    int code = ExitUsage;
    const auto printer = traitsOf(ctx, code);
    if (!printer || !args.isEmpty())
        return code;
    if (!probeLikeAModelChange(*printer))
        return ExitPrinter;
    const StatusReading reading = ReadPrinterStatus(Cmd(), *printer);
    if (reading.outcome == ReadOutcome::PortFailed)
        return ExitPrinter;
    if (reading.outcome == ReadOutcome::NoAnswer)
        return noAnswer(ctx);
    // Only an empty reading is an error. A count of 3 with no keys still prints nothing and exits
    // with ExitOk.
    if (reading.count <= 0 && reading.keys.isEmpty())
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));
    for (const QString &key : reading.keys) {
        const QString text = LangText(key);
        ctx.out << (text.isEmpty() ? key : text) << Qt::endl; // a missing text still names the condition
    }
    return ExitOk;
}

int runInfo(CliContext &ctx, const QStringList &args)
{
    int code = ExitUsage;
    const auto printer = traitsOf(ctx, code);
    if (!printer || !args.isEmpty())
        return code;
    // Unlike status, info reads without probing the frame family first.
    const PrinterInfo info = ReadPrinterInformation(Cmd(), *printer);
    if (info.outcome == ReadOutcome::PortFailed)
        return ExitPrinter;
    if (info.outcome == ReadOutcome::NoAnswer)
        return noAnswer(ctx);
    ctx.out << "version\t" << info.version << Qt::endl;
    ctx.out << "serial\t" << info.serialNo << Qt::endl;
    // The cut counter is printed only for printers that show it.
    if (info.cutCounterShown)
        ctx.out << "cut\t" << info.cutCount << Qt::endl;
    ctx.out << "distance\t" << info.distance << Qt::endl;
    // The lines read are printed first; an incomplete reading then fails with _Err_ReadData.
    return info.complete ? ExitOk : ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));
}

int runSetSerial(CliContext &ctx, const QStringList &args)
{
    int code = ExitUsage;
    const auto printer = traitsOf(ctx, code);
    if (!printer)
        return code;
    // A wrong argument count, blank text and a missing --factory all give the same
    // Cli_Err_NeedFactory message.
    if (args.size() != 1 || args.at(0).trimmed().isEmpty() || !ctx.options.factory)
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedFactory"));
    // Any outcome other than Written or NoAnswer ends in ExitPrinter without a message.
    switch (WriteSerialNumber(Cmd(), *printer, args.at(0))) {
    case SerialWriteOutcome::Written:
        ctx.out << LangText(QStringLiteral("msgSSC")) << Qt::endl << LangText(QStringLiteral("msgSRP")) << Qt::endl;
        return ExitOk;
    case SerialWriteOutcome::NoAnswer: return noAnswer(ctx);
    default: return ExitPrinter;
    }
}

const TestButton *testButtonNamed(const QString &name)
{
    for (const TestButton &b : TestButtons()) {
        // Buttons without a cliName cannot be chosen from the command line.
        if (b.cliName && name == QLatin1String(b.cliName))
            return &b;
    }
    return nullptr;
}

bool digitsOnly(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return CheckImportNumber(c.unicode()); });
}

int runTest(CliContext &ctx, const QStringList &args)
{
    int code = ExitUsage;
    const auto printer = traitsOf(ctx, code);
    if (!printer || args.isEmpty())
        return code;
    const TestButton *button = testButtonNamed(args.at(0));
    const bool advanced = button && button->action == TestAction::AdvancedCalibration;
    // The advanced calibration takes exactly two more arguments, PAPER_MM and GAP_MM; every other
    // action takes none. For example, "test advanced-calibration 80 3" has three arguments.
    if (!button || args.size() != (advanced ? 3 : 1))
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), args.join(QLatin1Char(' ')));
    if (advanced && !(digitsOnly(args.at(1)) && digitsOnly(args.at(2))))
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), args.mid(1).join(QLatin1Char(' ')));

    // The guard keeps the port open for the probe and the test action.
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    Cmd().ProtocolGeneration = ProbeModelProtocol(Cmd(), printer->model);
    // A generation of 0 is treated as a printer that did not answer.
    if (Cmd().ProtocolGeneration == 0)
        return noAnswer(ctx);
    TestPageInput page;
    page.printer = *printer;
    page.protocolGeneration = Cmd().ProtocolGeneration;
    page.secondPrinterList = HouseSecondList();
    const auto states = ConfigureTestPage(page);
    const auto state = std::find_if(states.begin(), states.end(),
                                    [button](const TestButtonState &s) { return s.action == button->action; });
    // The action must be both visible and enabled on the page configured for this printer and its
    // generation.
    if (!state->visible || !state->enabled)
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NotOffered"), args.at(0));
    // On generation 1 the advanced calibration goes through DoAct, like any other action, and its
    // two numbers are not sent.
    if (advanced && Cmd().ProtocolGeneration != 1)
        SendAdvancedCalibration(Cmd(), args.at(1), args.at(2));
    else
        DoAct(Cmd(), button->action);
    return ExitOk;
}

} // namespace

const QList<CliCommand> &StatusCommands()
{
    // The list is built once, on first call, and the same reference is returned after that.
    static const QList<CliCommand> commands = {
        {"status", "status                      the printer's conditions, one per line (needs --model)", runStatus},
        {"info", "info                        version, serial number, cut counter, distance (needs --model)", runInfo},
        {"set-serial", "set-serial TEXT             write the serial number (needs --factory and --model)",
         runSetSerial},
        {"test", "test ACTION [PAPER_MM GAP_MM]  run a test: calibrate, factory-default, config-page, sensor-graph, "
                 "pattern, advanced-calibration, cutter, buzzer, learn-paper, learn-nopaper, learn-blackmark, "
                 "learn-label",
         runTest},
    };
    return commands;
}
