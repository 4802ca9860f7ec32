#pragma once
// The four name lists of the production-line window, kept as files in the program's
// folder: model names and maker names and print-head maker names one a line, and the
// printer names of each maker as one comma list in "PrinterList.ini". A missing file
// is an empty list; a saved list replaces the whole file (or "PL" value) at once.

#include <QString>
#include <QStringList>

enum class NameListKind { Models, Makers, HeadMakers, PrinterNames };

struct NameList {
    NameListKind kind = NameListKind::Makers;
    QString maker; ///< PrinterNames: the maker whose printer names these are
};

/// The file of the list in `folder`.
QString NameListPath(const QString &folder, NameListKind kind);

QStringList LoadNameList(const QString &folder, const NameList &list);
/// False when the store could not be written; it is then left as it was.
bool SaveNameList(const QString &folder, const NameList &list, const QStringList &names);

enum class AddName { Added, Empty, Exists, Refused };

/// The list editor's add: the text trimmed; an empty text adds nothing; a name
/// already there (case-sensitive) is refused as existing; a name the printer cannot
/// keep ("," "]" a double quote, more than 32 bytes) is refused.
AddName AddToNameList(QStringList &names, const QString &text);
