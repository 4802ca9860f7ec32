/*
 * Formats storage figures and asks the printer for its space. GetSpace reads the used figure, then
 * the free one, and formats each with FormatThousands. Any formatting or conversion failure
 * becomes a note headed by the breakdown word. freeSpace and the filled SpaceInfo line are set
 * only when both figures arrive and the free one converts.
 */
#include "files/StorageSpace.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

namespace
{

QString notANumber(const QString &text)
{
    return QStringLiteral("'%1' is not a valid number").arg(text);
}

/// A space figure: two chunks for the key-parameter models.
QString readFigure(CommandLayer &cmd, const StoragePrinter &printer, const QByteArray &key)
{
    int count = 0;
    // Generation 1 always takes the single read, even for key-parameter models; the count is read
    // but not used.
    if (cmd.ProtocolGeneration != 1 && printer.keyParams)
        return cmd.GetValueTwoChunks(key, count);
    return cmd.GetValue(key, count);
}

QString breakdown(const StoragePrinter &printer, const QString &error, const char *errno_)
{
    return printer.text(QStringLiteral("Lang_Word_BreakDown")) + QLatin1Char(' ') + error +
           QLatin1String(errno_);
}

} // namespace

QStringList SplitList(const QString &reply)
{
    return reply.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QString FormatThousands(const QString &text, QString &error, const QLocale &locale)
{
    error.clear();
    bool ok = false;
    // ".10" keeps the figure a decimal; the two decimals and their separator are dropped.
    const double value = QLocale::c().toDouble(text + QStringLiteral(".10"), &ok);
    if (ok) {
        const QString shown = locale.toString(value, 'f', 2);
        // In an English locale, "1234567" parses as 1234567.10, shows as "1,234,567.10", and
        // cutting the last three characters gives "1,234,567".
        return shown.left(shown.size() - 3);
    }
    // Reached only when the decimal parse fails; a text that still parses as an integer after
    // trimming comes back unformatted.
    const QString trimmed = text.trimmed();
    trimmed.toLongLong(&ok);
    if (ok)
        return trimmed;
    error = notANumber(text + QStringLiteral(".10")) + QStringLiteral("(ERRNO:20210507_182601) ") +
            notANumber(text) + QStringLiteral("(ERRNO:20210507_182602)");
    return QString();
}

QString FillFirst(QString pattern, int n, const QString &value)
{
    const QString mark = QStringLiteral("{%1}").arg(n);
    const qsizetype at = pattern.indexOf(mark);
    // A pattern without the mark comes back unchanged.
    if (at >= 0)
        pattern.replace(at, mark.size(), value);
    return pattern;
}

SpaceReading GetSpace(CommandLayer &cmd, const StoragePrinter &printer, qint64 &freeSpace)
{
    SpaceReading reading;
    // Models with this feature get no query: the reading stays not ok and freeSpace is untouched.
    if (printer.has(QStringLiteral("FTNNo_GetSpace_SupportStyle__02_IsN")))
        return reading;
    // An open port is used as it is; when opening is needed and fails, the query ends with nothing
    // read.
    if (!cmd.PortIsOpen && !cmd.EnsurePortOpen())
        return reading;
    cmd.ReopenPort();

    // Generation 1 asks with used_capacity and free_capacity, every other generation with
    // use_capacity and remain_capacity.
    const bool keyFrames = cmd.ProtocolGeneration == 1;
    const QString used = readFigure(cmd, printer, keyFrames ? Key::used_capacity : Key::use_capacity);
    if (used.isEmpty())
        return reading;
    QString error;
    reading.usedShown = FormatThousands(used, error);
    if (!error.isEmpty())
        reading.notes.append(breakdown(printer, error, " (ERRNO:20200525_181501)"));

    const QString free = readFigure(cmd, printer, keyFrames ? Key::free_capacity : Key::remain_capacity);
    if (free.isEmpty())
        return reading;
    bool ok = false;
    // The free figure must convert to 64 bits before freeSpace changes; otherwise a note is added
    // and the reading stays not ok.
    const qint64 freeBytes = free.trimmed().toLongLong(&ok);
    if (!ok) {
        reading.notes.append(breakdown(printer, notANumber(free), " (ERRNO:20200525_175901)"));
        return reading;
    }
    freeSpace = freeBytes;
    reading.freeShown = FormatThousands(free, error);
    if (!error.isEmpty())
        reading.notes.append(breakdown(printer, error, " (ERRNO:20200525_181502)"));
    reading.line = FillFirst(FillFirst(printer.text(QStringLiteral("SpaceInfo")), 0, reading.freeShown), 1,
                             reading.usedShown);
    reading.ok = true;
    return reading;
}
