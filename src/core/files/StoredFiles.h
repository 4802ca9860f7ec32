#pragma once
// The lists of what the printer stores (fonts, images, templates) and printing or
// deleting single files. Each function works on an open port unless it says otherwise;
// the caller holds the port with a PortGuard for the whole action.

#include "files/StoragePrinter.h"

#include <QList>
#include <QStringList>

#include <optional>

class CommandLayer;

struct FontRow {
    bool firstStorage = false; ///< "R" storage; every other entry is the second storage
    QString name;              ///< without the "R_"/"E_" prefix on generation 2
    bool operator==(const FontRow &) const = default;
};

/// The fonts the printer reports; empty when the reply brings nothing. In debug mode a
/// second-storage "SIMSUN.TTF" row follows.
QList<FontRow> GetAllFonts(CommandLayer &cmd, const StoragePrinter &printer);
/// The name a font is stored under: on generation 2 the prefix of the row's own storage.
QString StoredFontName(const FontRow &row, int protocolGeneration);

struct FontDeletion {
    QList<FontRow> rows; ///< the rows left
    QStringList refused; ///< names the printer did not confirm with "OK"
};
/// Deletes the rows at `indices` (last first), each confirmed by the printer's "OK".
FontDeletion DeleteFonts(CommandLayer &cmd, QList<FontRow> rows, QList<int> indices);

/// The stored images; nothing when the reply brought nothing (the list stays as it is).
std::optional<QStringList> GetAllImages(CommandLayer &cmd, const StoragePrinter &printer);

struct TemplateList {
    QStringList raw;   ///< as the printer reported them; print and delete use these
    QStringList shown; ///< row for row, without the printer-language infix
};
/// The shown names of raw template names: on generation 2 without the infix.
QStringList ShownTemplateNames(const QStringList &raw, const StoragePrinter &printer, int protocolGeneration);
/// The stored templates; `drain` reads away stray input first.
TemplateList ReadTemplateList(CommandLayer &cmd, const StoragePrinter &printer, bool drain = false);

/// The names `kind` holds, as print and delete take them: fonts with their storage
/// prefix on generation 2, templates raw. Empty when the printer reports nothing.
/// `drain` reads away stray input first (templates only).
QStringList StoredNames(CommandLayer &cmd, const StoragePrinter &printer, const QString &kind,
                        bool drain = false);

/// "do print" of a stored file; `kind` is the bare type word ("bitmaps", "labels").
bool PrintStoredFile(CommandLayer &cmd, const QString &kind, const QString &name);

struct FileDeletion {
    QStringList left;    ///< the list as the printer reports it afterwards
    QStringList refused; ///< asked names the printer still holds
};
/// Deletes images ("bitmaps"), templates ("labels") or auto templates ("autoform") by
/// raw name, then asks for the list again: a name still listed and not confirmed with
/// "OK" is refused, and so is one whose delete could not be sent. Templates get their
/// feature's extra reply read.
FileDeletion DeleteStoredFiles(CommandLayer &cmd, const StoragePrinter &printer, const QString &kind,
                               const QStringList &names);
