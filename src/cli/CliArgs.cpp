/*
 * Parses the text of command arguments: unsigned numbers in decimal or "0x" hexadecimal bounded by
 * a maximum, key kind names turned into kind values, control characters escaped for message lines,
 * and flags or option-value pairs cut out of an argument list in place. Because TakeFlag and
 * TakeOption shrink the list they are given, what remains afterwards holds only the positional
 * arguments.
 */
#include "CliArgs.h"

#include "protocol/CommandLayer.h"

std::optional<quint64> ParseUnsigned(const QString &text, quint64 max)
{
    bool ok = false;
    const QString t = text.trimmed();
    const quint64 value = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toULongLong(&ok, 16)
                                                                                  : t.toULongLong(&ok, 10);
    // A leading '+' is refused even when the conversion takes it; a bare "0x" leaves an empty
    // string, which fails the conversion.
    if (!ok || value > max || t.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return value;
}

int ParseKeyKind(const QString &name)
{
    static const QStringList names = {QStringLiteral("byte"), QStringLiteral("word"), QStringLiteral("dword"),
                                      QStringLiteral("text"), QStringLiteral("block")};
    const int index = int(names.indexOf(name.toLower()));
    // Lookup ignores case: "Word" is index 1 and gives KindByte + 1; an unknown name gives 0.
    return index < 0 ? 0 : index + KindByte;
}

QString PrintableText(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        // A tab comes out as "\x09" and DEL as "\x7f".
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

bool TakeFlag(QStringList &args, const QString &flag)
{
    return args.removeAll(flag) > 0;
}

std::optional<QString> TakeOption(QStringList &args, const QString &option, bool *missing)
{
    if (missing)
        *missing = false;
    const qsizetype at = args.indexOf(option);
    if (at < 0)
        return std::nullopt;
    // An option that ends the list is still removed, and missing is set. Only its first occurrence
    // is taken.
    if (at + 1 >= args.size()) {
        if (missing)
            *missing = true;
        args.removeAt(at);
        return std::nullopt;
    }
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}
