/*
 * Splits and joins code "=" display entries, fills and selects widget-free combo models, and
 * converts codes and displays by a linear search taking the first match. Filling resets the
 * selection to -1, so callers select afterwards by text or by code.
 */
#include "model/ValueList.h"

namespace {
const QChar EntrySeparator = QLatin1Char('=');
constexpr char16_t Backspace = 0x08;
} // namespace

QString EntryCode(const QString &entry)
{
    // Only the first "=" splits, so "a=b=c" has code "a" and display "b=c".
    const qsizetype at = entry.indexOf(EntrySeparator);
    return at < 0 ? entry : entry.left(at);
}

QString EntryDisplay(const QString &entry)
{
    const qsizetype at = entry.indexOf(EntrySeparator);
    return at < 0 ? entry : entry.mid(at + 1);
}

QString MakeEntry(const QString &code, const QString &display)
{
    return code + EntrySeparator + display;
}

void FillComboFromValueList(ComboModel *combo, const QStringList &list)
{
    if (!combo)
        return;
    combo->items.clear();
    combo->index = -1;
    for (const QString &entry : list)
        combo->items.append(EntryDisplay(entry));
}

void FillComboFromTexts(ComboModel *combo, const QStringList &texts)
{
    if (!combo)
        return;
    combo->items = texts;
    combo->index = -1;
}

bool SelectComboByText(ComboModel *combo, const QString &text)
{
    if (!combo)
        return false;
    const qsizetype at = combo->items.indexOf(text);
    if (at < 0)
        return false;
    combo->index = int(at);
    return true;
}

QString DisplayToCode(const QString &display, const QStringList &list, bool *found)
{
    for (const QString &entry : list) {
        if (EntryDisplay(entry) == display) {
            if (found)
                *found = true;
            return EntryCode(entry);
        }
    }
    if (found)
        *found = false;
    return QString();
}

QString CodeToDisplay(const QString &code, const QStringList &list, CodeCase mode, bool *found)
{
    for (const QString &entry : list) {
        const QString entryCode = EntryCode(entry);
        // In IgnoreCase mode both sides are upper-cased anew on each comparison, so "Gap" matches
        // an entry code "GAP".
        const bool equal = mode == CodeCase::IgnoreCase ? entryCode.toUpper() == code.toUpper()
                                                         : entryCode == code;
        if (equal) {
            if (found)
                *found = true;
            return EntryDisplay(entry);
        }
    }
    if (found)
        *found = false;
    return QString();
}

QString SelectByCodeIndex(ComboModel *combo, const QString &code, const QStringList &table, int index)
{
    // Without a code, the combo is left untouched and only the table lookup by index runs.
    if (code.isEmpty())
        return index >= 0 && index < table.size() ? table.at(index) : QString();
    if (combo) {
        const qsizetype at = table.indexOf(code);
        // An unknown code selects item 0; when the combo has fewer items than the wanted position,
        // its selection stays as it was, and the input code is returned either way.
        const int wanted = at < 0 ? 0 : int(at);
        if (wanted < combo->items.size())
            combo->index = wanted;
    }
    return code;
}

bool IsAlnumKey(QChar c)
{
    const char16_t u = c.unicode();
    // Backspace (0x08) is let through so that a filtered field can still be edited.
    return u == Backspace || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool IsHexKey(QChar c)
{
    const char16_t u = c.unicode();
    return u == Backspace || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
}
