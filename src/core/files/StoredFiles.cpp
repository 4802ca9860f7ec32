/*
 * Lists, prints and deletes what the printer stores, on a port the caller already holds. Lists
 * come from one reply, cut at commas; key-parameter models read in two chunks or until idle.
 * Deletes send one action per name and may read "OK" replies after a pause. File deletes then
 * drain the input and read the list again, so the printer's own list decides what counts as
 * refused.
 */
#include "files/StoredFiles.h"
#include "files/DownloadNames.h"
#include "files/StorageSpace.h"

#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

#include <algorithm>
#include <functional>

namespace
{

// Wait before reading a delete's reply: 800 ms after a single file or font delete, and a further
// 1000 ms before a template's extra reply.
constexpr int DeletePauseMs = 800;
constexpr int TemplateReplyPauseMs = 1000;

/// One reply read after a delete; true when its word (up to the first byte at or below
/// a space) is "OK".
bool readOk(CommandLayer &cmd, int *count = nullptr)
{
    // Reads at most 128 bytes into the 256-byte buffer. count is the byte count on success and -1
    // on a failed read, which deleteFont uses to decide on a second read.
    QByteArray reply(256, '\0');
    int got = 0;
    const int result = cmd.ReadEOF(reply.data(), 128, got);
    if (count)
        *count = result == 0 ? got : -1;
    reply.truncate(qMax(got, 0));
    // The word ends at the first byte at or below 0x20, so "OK\r\n" passes and "OKAY" fails.
    qsizetype end = 0;
    while (end < reply.size() && quint8(reply.at(end)) > 0x20)
        ++end;
    return result == 0 && got >= 2 && reply.left(end) == "OK";
}

QByteArray quotedKind(const QString &kind)
{
    return Quoted(kind.toLatin1());
}

bool deleteFont(CommandLayer &cmd, const QString &name, bool readTwice)
{
    // A send failure returns false without reading any reply.
    if (cmd.DoActionWithArgs(Act::delete_file, Key::fonts, CommandLayer::ToFrameBytes(name)) != 0)
        return false;
    cmd.Sleep(DeletePauseMs);
    int count = 0;
    if (readOk(cmd, &count))
        return true;
    // A second reply is read only when several fonts are deleted and the first read failed or
    // brought fewer than two bytes.
    return readTwice && count < 2 && readOk(cmd);
}

} // namespace

QList<FontRow> GetAllFonts(CommandLayer &cmd, const StoragePrinter &printer)
{
    // Stray input is drained first so an earlier reply is not taken for the font list.
    cmd.DrainInput();
    int count = 0;
    const QString reply =
        printer.keyParams ? cmd.GetValueTwoChunks(Key::fonts, count) : cmd.GetValue(Key::fonts, count);
    QList<FontRow> rows;
    if (reply.isEmpty())
        return rows;
    for (const QString &entry : SplitList(reply)) {
        FontRow row;
        // Storage follows a leading "R" on every generation. Only generation 2 strips two
        // characters: "E_ARIAL.TTF" gives second storage and the name "ARIAL.TTF".
        row.firstStorage = entry.startsWith(QLatin1Char('R'));
        row.name = cmd.ProtocolGeneration == 2 ? entry.mid(2) : entry;
        rows.append(row);
    }
    // Added only after a non-empty reply, since an empty one returns above.
    if (printer.debugMode)
        rows.append({false, QStringLiteral("SIMSUN.TTF")});
    return rows;
}

QString StoredFontName(const FontRow &row, int protocolGeneration)
{
    if (protocolGeneration != 2)
        return row.name;
    return (row.firstStorage ? QStringLiteral("R_") : QStringLiteral("E_")) + row.name;
}

FontDeletion DeleteFonts(CommandLayer &cmd, QList<FontRow> rows, QList<int> indices)
{
    FontDeletion deletion;
    // Highest index first, so removing a row does not shift the rows still to come: for indices 1
    // and 3, row 3 goes before row 1.
    std::sort(indices.begin(), indices.end(), std::greater<>());
    const bool several = indices.size() > 1;
    QStringList refused;
    for (const int index : indices) {
        // Indices outside the list are skipped silently.
        if (index < 0 || index >= rows.size())
            continue;
        // The else branch prepends while walking downwards, which leaves refused names in
        // ascending row order.
        if (deleteFont(cmd, StoredFontName(rows.at(index), cmd.ProtocolGeneration), several))
            rows.removeAt(index);
        else
            refused.prepend(rows.at(index).name);
    }
    deletion.rows = rows;
    deletion.refused = refused;
    return deletion;
}

std::optional<QStringList> GetAllImages(CommandLayer &cmd, const StoragePrinter &printer)
{
    cmd.DrainInput();
    const QString reply =
        printer.keyParams ? cmd.GetValueUntilIdle(Key::bitmaps) : cmd.GetValueOnce(Key::bitmaps);
    if (reply.isEmpty())
        return std::nullopt;
    return SplitList(reply);
}

TemplateList ReadTemplateList(CommandLayer &cmd, const StoragePrinter &printer, bool drain)
{
    if (drain)
        cmd.DrainInput();
    const QString reply =
        printer.keyParams ? cmd.GetValueUntilIdle(Key::labels, 255) : cmd.GetValueOnce(Key::labels, 255);
    TemplateList list;
    if (reply.isEmpty())
        return list;
    list.raw = SplitList(reply);
    list.shown = ShownTemplateNames(list.raw, printer, cmd.ProtocolGeneration);
    return list;
}

QStringList ShownTemplateNames(const QStringList &raw, const StoragePrinter &printer, int protocolGeneration)
{
    // Names stay raw when the feature is present or the generation is not 2; otherwise
    // TemplateDisplayName gives the shown form.
    const bool plain =
        printer.has(QStringLiteral("FTNNo_Tmp_Find_FileNameWithPPLStyle__01_IsN")) || protocolGeneration != 2;
    QStringList shown;
    for (const QString &name : raw)
        shown.append(plain ? name : TemplateDisplayName(name));
    return shown;
}

bool PrintStoredFile(CommandLayer &cmd, const QString &kind, const QString &name)
{
    return cmd.DoActionWithArgs(Act::print, quotedKind(kind), CommandLayer::ToFrameBytes(name)) == 0;
}

QStringList StoredNames(CommandLayer &cmd, const StoragePrinter &printer, const QString &kind, bool drain)
{
    // Any kind other than these three falls through to the font list.
    if (kind == QLatin1String("bitmaps"))
        return GetAllImages(cmd, printer).value_or(QStringList());
    if (kind == QLatin1String("labels"))
        return ReadTemplateList(cmd, printer, drain).raw;
    if (kind == QLatin1String("autoform")) {
        if (drain)
            cmd.DrainInput();
        const QString reply = cmd.GetValueOnce(Key::autoform, 255);
        return reply.isEmpty() ? QStringList() : SplitList(reply);
    }
    QStringList names;
    for (const FontRow &row : GetAllFonts(cmd, printer))
        names.append(StoredFontName(row, cmd.ProtocolGeneration));
    return names;
}

FileDeletion DeleteStoredFiles(CommandLayer &cmd, const StoragePrinter &printer, const QString &kind,
                               const QStringList &names)
{
    const bool images = kind == QLatin1String("bitmaps");
    const QString extraReadFeature = kind == QLatin1String("autoform")
                                         ? QStringLiteral("FTNNo_Tmp_AutoTmp_DelCur_PrtResStyle__01_IsN")
                                         : QStringLiteral("FTNNo_Tmp_DelCur_PrtResStyle__01_IsN");
    // Images never take the extra read; auto templates and templates each check their own feature.
    const bool extraRead = !images && printer.has(extraReadFeature);
    const bool single = names.size() == 1;
    QStringList confirmed;
    QStringList unsent;
    for (const QString &name : names) {
        if (cmd.DoActionWithArgs(Act::delete_file, quotedKind(kind), CommandLayer::ToFrameBytes(name)) != 0) {
            unsent.append(name);
            continue;
        }
        // Deleting every image goes back to back; single deletes and templates wait for
        // the printer's word.
        if (!single && images)
            continue;
        // Either reply's "OK" confirms the name; a name may be appended twice, and only its
        // presence matters.
        if (single) {
            cmd.Sleep(DeletePauseMs);
            if (readOk(cmd))
                confirmed.append(name);
        }
        if (extraRead) {
            cmd.Sleep(TemplateReplyPauseMs);
            if (readOk(cmd))
                confirmed.append(name);
        }
    }
    FileDeletion deletion;
    // Answers to deletes that were not read must not pass for the list.
    cmd.DrainInput();
    deletion.left = StoredNames(cmd, printer, kind);
    // For names A and B, where A's delete was unsent and B is still listed without an "OK", both
    // are refused. A name gone from the list passes even unconfirmed.
    for (const QString &name : names) {
        if (unsent.contains(name) || (deletion.left.contains(name) && !confirmed.contains(name)))
            deletion.refused.append(name);
    }
    return deletion;
}
