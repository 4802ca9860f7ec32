// vexel-cli console: the command console's send, send-and-read and cycle runs.
//   console (--text TEXT | --hex HEX) [--utf8] [--read N] [--repeat N --interval MS]
#include "CliArgs.h"
#include "CliCommands.h"

#include "console/ConsoleSender.h"
#include "console/ConsoleText.h"

#include <QThread>

namespace {

// Without --repeat there is one send, and the pause between cycle sends is 1000 ms unless
// --interval is given.
struct ConsoleArgs {
    ConsoleSend send;
    int repeat = 1;
    int intervalMs = 1000;
};

// code is preset to ExitUsage, so a bare nullopt means the usage line. A failure already printed
// on stderr comes back in code, with ctx.reported set.
std::optional<ConsoleArgs> parseConsoleArgs(CliContext &ctx, QStringList args, int &code)
{
    code = ExitUsage;
    ConsoleArgs parsed;
    bool missing = false;
    const bool utf8 = TakeFlag(args, QStringLiteral("--utf8"));
    const auto text = TakeOption(args, QStringLiteral("--text"), &missing);
    // After an option that lacks its value, the later lookups are skipped and missing stays true.
    const auto hex = missing ? std::nullopt : TakeOption(args, QStringLiteral("--hex"), &missing);
    const auto read = missing ? std::nullopt : TakeOption(args, QStringLiteral("--read"), &missing);
    const auto repeat = missing ? std::nullopt : TakeOption(args, QStringLiteral("--repeat"), &missing);
    const auto interval = missing ? std::nullopt : TakeOption(args, QStringLiteral("--interval"), &missing);
    // Exactly one of --text and --hex is required, since both or neither makes the has_value
    // results equal. Any argument left untaken is also a usage error.
    if (missing || !args.isEmpty() || text.has_value() == hex.has_value())
        return std::nullopt;
    if (hex) {
        const auto bytes = CreateSendByteArray(*hex);
        // A hex string that does not parse, or parses to no bytes, is reported with the console's
        // own error text.
        if (!bytes || bytes->isEmpty()) {
            code = ctx.failText(ExitUsage, QString::fromLatin1(ConsoleCommandError));
            return std::nullopt;
        }
        parsed.send.bytes = *bytes;
    } else {
        // An empty --text would send nothing, so it is a usage error.
        if (text->isEmpty())
            return std::nullopt;
        parsed.send.bytes = TextPageBytes(*text, utf8);
    }
    if (read) {
        // --read accepts a count up to 1 << 20, that is 1048576. The count then goes through
        // CheckReadLength, as the console's field value does.
        const auto n = ParseUnsigned(*read, 1 << 20);
        if (!n) {
            code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), *read);
            return std::nullopt;
        }
        parsed.send.sendAndRead = true;
        parsed.send.readLength = CheckReadLength(QString::number(*n)).toInt();
    }
    if (repeat) {
        const auto n = ParseUnsigned(*repeat, 1000000);
        // A repeat of 0 is refused. 1 means a single send, and anything more runs the cycle.
        if (!n || *n == 0) {
            code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), *repeat);
            return std::nullopt;
        }
        parsed.repeat = int(*n);
    }
    if (interval) {
        const auto n = ParseUnsigned(*interval, 3600000);
        if (!n) {
            code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), *interval);
            return std::nullopt;
        }
        // The interval is at most 3600000 ms and goes through CheckSleepTime, as the console's
        // field value does.
        parsed.intervalMs = CheckSleepTime(QString::number(*n)).toInt();
    }
    return parsed;
}

// A read that brought nothing back is exit 1. Otherwise the reply prints as trimmed hex.
int printReply(CliContext &ctx, const ConsoleReply &reply)
{
    if (reply.received.isEmpty())
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));
    ctx.out << HexReplyText(reply.received).trimmed() << Qt::endl;
    return ExitOk;
}

// Pauses between sends but not before the first, and prints each non-empty reply as it arrives.
// For example, repeat 3 with interval 500 sends at about 0, 500 and 1000 ms, plus each tick's own
// time.
int runCycle(CliContext &ctx, ConsoleSender &sender, const ConsoleArgs &args)
{
    // A cycle that does not start is exit 1, with no stderr line written here.
    if (!sender.StartCycle())
        return ExitPrinter;
    bool anyReply = false;
    bool anyWrite = false;
    for (int tick = 0; tick < args.repeat; ++tick) {
        if (tick > 0)
            QThread::msleep(static_cast<unsigned long>(args.intervalMs));
        const ConsoleReply reply = sender.CycleTick(args.send, false);
        anyWrite = anyWrite || reply.written;
        if (!reply.received.isEmpty()) {
            anyReply = true;
            ctx.out << HexReplyText(reply.received).trimmed() << Qt::endl;
        }
    }
    // The cycle is stopped before the checks below, so every path after the loop ends it.
    sender.StopCycle();
    // Only a run where no tick wrote fails. With --read, one reply among all ticks is enough to
    // pass.
    if (!anyWrite)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_WriteData"));
    if (args.send.sendAndRead && !anyReply)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_ReadData"));
    return ExitOk;
}

int runConsole(CliContext &ctx, const QStringList &arguments)
{
    int code = ExitUsage;
    const auto args = parseConsoleArgs(ctx, arguments, code);
    // Everything is parsed before the sender is built, so bad input sends nothing.
    if (!args)
        return code;
    ConsoleSender sender(Cmd());
    // Any repeat above 1 takes the cycle path, even with an interval of 0.
    if (args->repeat > 1)
        return runCycle(ctx, sender, *args);
    const ConsoleReply reply = sender.SendOnce(args->send);
    // A port that did not open is exit 1, with no stderr line written here.
    if (!reply.portOpened)
        return ExitPrinter;
    if (!reply.written)
        return ctx.fail(ExitPrinter, QStringLiteral("_Err_WriteData"));
    return args->send.sendAndRead ? printReply(ctx, reply) : ExitOk;
}

} // namespace

// Built once on the first call and returned by reference after that.
const QList<CliCommand> &ConsoleCommands()
{
    static const QList<CliCommand> commands = {
        {"console",
         "console (--text TEXT | --hex HEX) [--utf8] [--read N] [--repeat N --interval MS]  console send",
         runConsole},
    };
    return commands;
}
