// vexel-cli commands that speak the printer's protocol directly: probe, getval,
// setval, do, getkey, setkey and raw.
#include "CliArgs.h"
#include "model/ModelGroups.h"
#include "CliCommands.h"

#include "base/HexText.h"
#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/PortGuard.h"
#include "protocol/Vocabulary.h"

namespace {

/// The quoted name for a bare key or action typed on the command line.
std::optional<QByteArray> vocabularyName(CliContext &ctx, const QString &bare, int &exitCode)
{
    // Looks the bare word up in the vocabulary. For an unknown word it sets exitCode to the usage
    // failure and returns nullopt, so the caller only returns that code.
    const auto entry = FindVocabulary(bare);
    if (!entry) {
        exitCode = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_UnknownKey"), bare);
        return std::nullopt;
    }
    return entry->name;
}

int noAnswer(CliContext &ctx)
{
    return ctx.fail(ExitPrinter, QStringLiteral("Cli_Err_NoAnswer"));
}

/// A value with a byte no frame may carry is bad input: nothing was sent.
int refusedValue(CliContext &ctx, const QString &value)
{
    // PrintableText shows the value readably in the message even when it holds unframable bytes.
    return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), PrintableText(value));
}

/// True when every value may go into a text frame; checked before the port opens, so a
/// bad value is bad input whether or not a printer is there.
bool framable(const QStringList &values)
{
    // Each value is turned into frame bytes, and any non-empty fault text refuses the whole list;
    // an empty list passes.
    for (const QString &value : values) {
        if (!CommandLayer::OperandFault(CommandLayer::ToFrameBytes(value)).isEmpty())
            return false;
    }
    return true;
}

int writeFailed(CliContext &ctx, const QString &value = QString())
{
    // When the transport reports OperandRefused, the failure is shown as bad usage with the value;
    // any other failure is a write error with ExitPrinter.
    if (Cmd().LastTransportResult == OperandRefused)
        return refusedValue(ctx, value);
    return ctx.fail(ExitPrinter, QStringLiteral("_Err_WriteData"));
}

int runProbe(CliContext &ctx, const QStringList &args)
{
    if (!args.isEmpty())
        return ExitUsage;
    if (ctx.options.model.isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_NeedModel"));
    // PortGuard opens the port; if that fails the command returns ExitPrinter with no message of
    // its own.
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    // The generation is printed even when it is 0, and then the no-answer message follows with
    // ExitPrinter.
    Cmd().ProtocolGeneration = ProbeModelProtocol(Cmd(), ctx.options.model);
    ctx.out << Cmd().ProtocolGeneration << Qt::endl;
    return Cmd().ProtocolGeneration == 0 ? noAnswer(ctx) : ExitOk;
}

int runGetval(CliContext &ctx, const QStringList &args)
{
    if (args.isEmpty() || args.size() > 2)
        return ExitUsage;
    int code = ExitOk;
    const auto key = vocabularyName(ctx, args.at(0), code);
    if (!key)
        return code;
    // With only KEY, args.mid(1) is empty and passes.
    if (!framable(args.mid(1)))
        return refusedValue(ctx, args.at(1));
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    QString reply;
    if (args.size() == 2) {
        QByteArray buffer;
        // The reply buffer holds at most 255 bytes. A negative count is a failure, and
        // OperandRefused among failures means the argument was refused.
        const int count = Cmd().GetValueArg(*key, CommandLayer::ToFrameBytes(args.at(1)), buffer, 255);
        if (count < 0 && Cmd().LastTransportResult == OperandRefused)
            return refusedValue(ctx, args.at(1));
        // qMax clamps a failed count to 0, which gives an empty reply and so the no-answer path.
        reply = CommandLayer::ReplyText(buffer.constData(), qMax(count, 0));
    } else {
        int count = 0;
        reply = Cmd().GetValue(*key, count);
    }
    if (reply.isEmpty())
        return noAnswer(ctx);
    // The reply's line ending is stripped so that exactly one newline is printed.
    ctx.out << CommandLayer::WithoutLineEnd(reply) << Qt::endl;
    return ExitOk;
}

int runSetval(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    // --exact may stand anywhere; without it SetValue is used, which the help text describes as
    // lower-casing.
    const bool exact = TakeFlag(args, QStringLiteral("--exact"));
    if (args.size() != 2)
        return ExitUsage;
    int code = ExitOk;
    const auto key = vocabularyName(ctx, args.at(0), code);
    if (!key)
        return code;
    if (!framable({args.at(1)}))
        return refusedValue(ctx, args.at(1));
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    const int result = exact ? Cmd().SetValueExact(*key, args.at(1)) : Cmd().SetValue(*key, args.at(1));
    return result == 0 ? ExitOk : writeFailed(ctx, args.at(1));
}

int runDo(CliContext &ctx, const QStringList &args)
{
    if (args.isEmpty() || args.size() > 3)
        return ExitUsage;
    int code = ExitOk;
    const auto action = vocabularyName(ctx, args.at(0), code);
    if (!action)
        return code;
    // No operand is sent here, so framable is not checked.
    if (args.size() == 1) // the action closes the port itself
        return Cmd().DoAction(*action) == 0 ? ExitOk : writeFailed(ctx);
    // For TYPE NAME both words are checked, but the message shows NAME.
    if (!framable(args.mid(1)))
        return refusedValue(ctx, args.last());
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    int result = 0;
    if (args.size() == 2) {
        result = Cmd().DoActionWithArg(*action, CommandLayer::ToFrameBytes(args.at(1)));
    } else {
        // do ACTION TYPE NAME: the type is a word of the printer ("fonts"), the name free text.
        const auto type = vocabularyName(ctx, args.at(1), code);
        if (!type)
            return code;
        result = Cmd().DoActionWithArgs(*action, *type, CommandLayer::ToFrameBytes(args.at(2)));
    }
    return result == 0 ? ExitOk : writeFailed(ctx, args.constLast());
}

// number is the 16-bit key, kind is nonzero once parsed, and length is the byte count used for
// text and block kinds.
struct KeyArgs {
    quint16 number = 0;
    int kind = 0;
    int length = 0;
};

/// NUMBER KIND [LENGTH]: the length defaults to the key's own, texts to 32.
std::optional<KeyArgs> parseKeyArgs(CliContext &ctx, const QString &number, const QString &kind,
                                    const QString &length, int &code)
{
    KeyArgs key;
    // Gives nullopt for text that is not a number or exceeds 0xFFFF.
    const auto n = ParseUnsigned(number, 0xFFFF);
    key.kind = ParseKeyKind(kind);
    if (!n || key.kind == 0) {
        // The message names the number when it failed and otherwise the kind.
        code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), n ? kind : number);
        return std::nullopt;
    }
    key.number = quint16(*n);
    const auto known = FindKeyNumber(key.number);
    // A known key of the same kind brings its own length; a text key otherwise gets KeyTextLength
    // and any other kind 0.
    key.length = known && known->kind == key.kind ? known->length : (key.kind == KindText ? KeyTextLength : 0);
    // An explicit LENGTH from 0 to 255 overrides the derived one.
    if (!length.isEmpty()) {
        const auto l = ParseUnsigned(length, 255);
        if (!l) {
            code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), length);
            return std::nullopt;
        }
        key.length = int(*l);
    }
    // A block needs a nonzero length. When LENGTH was omitted, the message shows an empty value.
    if (key.kind == KindBlock && key.length == 0) {
        code = ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), length);
        return std::nullopt;
    }
    return key;
}

int runGetkey(CliContext &ctx, const QStringList &args)
{
    if (args.size() < 2 || args.size() > 3)
        return ExitUsage;
    int code = ExitOk;
    // args.value(2) yields an empty string when LENGTH is omitted, so the derived length stands.
    const auto key = parseKeyArgs(ctx, args.at(0), args.at(1), args.value(2), code);
    if (!key)
        return code;
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    bool ok = false;
    QString shown;
    CommandLayer &cmd = Cmd();
    switch (key->kind) {
    case KindByte: {
        quint8 v = 0;
        cmd.GetKeyByte(key->kind, ok, false, key->number, v);
        shown = QString::number(v);
        break;
    }
    case KindWord: {
        int v = 0;
        cmd.GetKeyWord(key->kind, ok, false, key->number, v);
        shown = QString::number(v);
        break;
    }
    case KindDword: {
        quint32 v = 0;
        cmd.GetKeyDword(key->kind, ok, false, key->number, v);
        shown = QString::number(v);
        break;
    }
    case KindText:
        cmd.GetKeyText(key->kind, ok, false, key->number, key->length, shown);
        break;
    // Any kind not listed above, block included, is read as a block of key->length bytes and shown
    // in hex.
    default: {
        QByteArray block;
        cmd.GetKeyBlock(key->kind, ok, false, key->number, key->length, block);
        shown = FormatHex(block);
        break;
    }
    }
    // A failed read prints nothing and reports no answer.
    if (!ok)
        return noAnswer(ctx);
    ctx.out << shown << Qt::endl;
    return ExitOk;
}

int runSetkey(CliContext &ctx, const QStringList &args)
{
    if (args.size() < 3 || args.size() > 4)
        return ExitUsage;
    int code = ExitOk;
    // For setkey VALUE comes third and LENGTH fourth, hence index 3.
    const auto key = parseKeyArgs(ctx, args.at(0), args.at(1), args.value(3), code);
    if (!key)
        return code;
    const QString &value = args.at(2);
    std::optional<quint64> number;
    std::optional<QByteArray> block;
    if (key->kind == KindByte || key->kind == KindWord || key->kind == KindDword) {
        // The maximum follows the kind: 255, 65535 or 4294967295. For example, "300" for a byte
        // key is refused.
        const quint64 max = key->kind == KindByte ? 0xFF : key->kind == KindWord ? 0xFFFF : 0xFFFFFFFFull;
        number = ParseUnsigned(value, max);
        if (!number)
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), value);
    } else if (key->kind == KindBlock) {
        QString bad;
        block = ParseHexText(value, &bad);
        // The block must parse, be non-empty and be at most 255 bytes. The message shows the
        // offending part when ParseHexText names one, else the whole value.
        if (!block || block->isEmpty() || block->size() > 255)
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadHex"), bad.isEmpty() ? value : bad);
    } else if (value.size() > key->length) {
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), value);
    }
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    bool ok = false;
    CommandLayer &cmd = Cmd();
    switch (key->kind) {
    // The narrowing casts keep the value, because its range was checked against the kind above.
    case KindByte: cmd.SetKeyByte(key->kind, ok, key->number, quint8(*number)); break;
    case KindWord: cmd.SetKeyWord(key->kind, ok, key->number, quint16(*number)); break;
    case KindDword: cmd.SetKeyDword(key->kind, ok, key->number, quint32(*number)); break;
    case KindText: cmd.SetKeyText(key->kind, ok, key->number, value, key->length); break;
    default: cmd.SetKeyBlock(key->kind, ok, key->number, *block); break;
    }
    // A write failure passes no value, so an OperandRefused result shows an empty value.
    return ok ? ExitOk : writeFailed(ctx);
}

int runRaw(CliContext &ctx, const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    // --read without a value sets missing and gives bad usage, as do no hex arguments at all.
    const auto read = TakeOption(args, QStringLiteral("--read"), &missing);
    if (missing || args.isEmpty())
        return ExitUsage;
    // A wanted count of 0, the default, means write only and read nothing back.
    std::optional<quint64> wanted = 0;
    if (read) {
        // At most 1 << 20, which is 1048576 bytes, may be asked for.
        wanted = ParseUnsigned(*read, 1 << 20);
        if (!wanted)
            return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadValue"), *read);
    }
    QString bad;
    // All remaining arguments are joined with spaces, so "raw 1B 40" and "raw '1B 40'" send the
    // same bytes.
    const auto bytes = ParseHexText(args.join(QLatin1Char(' ')), &bad);
    if (!bytes || bytes->isEmpty())
        return ctx.fail(ExitUsage, QStringLiteral("Cli_Err_BadHex"), bad);
    PortGuard port(Cmd());
    if (!port.isOpen())
        return ExitPrinter;
    if (Cmd().Write(*bytes) != TransportOk)
        return writeFailed(ctx);
    if (*wanted == 0)
        return ExitOk;
    // ReadPause runs before the timed read. A read that returns no bytes counts as no answer.
    Cmd().ReadPause();
    QByteArray reply(int(*wanted), '\0');
    int got = 0;
    Cmd().TimedRead(reply.data(), int(*wanted), got, 2, 100);
    if (got <= 0)
        return noAnswer(ctx);
    // The buffer is cut to the bytes actually received before they are printed in hex.
    reply.resize(got);
    ctx.out << FormatHex(reply) << Qt::endl;
    return ExitOk;
}

} // namespace

const QList<CliCommand> &ProtocolCommands()
{
    // Each entry is a command word, its help text and its handler, built once on first use.
    static const QList<CliCommand> commands = {
        {"probe", "probe                       which frame family the printer speaks (needs --model)", runProbe},
        {"getval", "getval KEY [ARG]            read a value by name", runGetval},
        {"setval", "setval KEY VALUE [--exact]  write a value (lower-cased unless --exact)", runSetval},
        {"do", "do ACTION [ARG | TYPE NAME]  run a printer action", runDo},
        {"getkey", "getkey NUMBER KIND [LENGTH] read by key number; KIND byte|word|dword|text|block", runGetkey},
        {"setkey", "setkey NUMBER KIND VALUE [LENGTH]  write by key number (block VALUE in hex)", runSetkey},
        {"raw", "raw HEX [--read N]          send bytes, optionally read N bytes back (as hex)", runRaw},
    };
    return commands;
}
