#pragma once
// Value lists and the combos that show them. A value list holds entries
// code "=" display in the order a combo shows them: the code travels to and from
// the printer, the display is what the user sees. A combo is modelled here without
// any widget: its item texts and the selected index; the GUI binds one to a box.

#include <QString>
#include <QStringList>

/// The item texts of a combo and its selection (-1: nothing selected).
struct ComboModel {
    QStringList items;
    int index = -1;

    QString currentText() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
};

/// The code part of an entry: the text before the first "=". An entry without "="
/// is its own code (the plain stop-bit entries "1" and "2").
QString EntryCode(const QString &entry);
/// The display part of an entry: the text after the first "="; an entry without
/// "=" is shown as it stands.
QString EntryDisplay(const QString &entry);
/// code "=" display.
QString MakeEntry(const QString &code, const QString &display);

/// Clears the combo and adds the display part of every entry, in order.
void FillComboFromValueList(ComboModel *combo, const QStringList &list);
/// Clears the combo and adds the texts as they are.
void FillComboFromTexts(ComboModel *combo, const QStringList &texts);
/// Selects the first item equal to `text` (exact, case-sensitive). False, and the
/// selection left as it was, when no item is equal.
bool SelectComboByText(ComboModel *combo, const QString &text);

/// The code of the first entry whose display equals `display` exactly; empty and
/// `found` false when none does.
QString DisplayToCode(const QString &display, const QStringList &list, bool *found = nullptr);

enum class CodeCase { Exact = 0, IgnoreCase = 1 };
/// The display of the first entry whose code equals `code`; with IgnoreCase both
/// sides are compared upper-cased. Empty and `found` false when none does.
QString CodeToDisplay(const QString &code, const QStringList &list, CodeCase mode = CodeCase::Exact,
                      bool *found = nullptr);
inline QString CodeToDisplay(const QString &code, const QStringList &list, int caseMode,
                             bool *found = nullptr)
{
    return CodeToDisplay(code, list, caseMode == 1 ? CodeCase::IgnoreCase : CodeCase::Exact, found);
}

/// With a code: selects the combo item at the code's position in `table` (item 0
/// when the code is not in the table) and returns the code. Without one (empty
/// `code`): returns the table's code at `index` (empty when out of range).
QString SelectByCodeIndex(ComboModel *combo, const QString &code, const QStringList &table, int index = 0);

/// Key filters of text fields: backspace and the characters each field takes.
bool IsAlnumKey(QChar c);
bool IsHexKey(QChar c);
