#pragma once
// The keys of parameter files and of the default-settings store: which row of the
// parameter table each key holds and in which form. Both files record what the
// controls show (combo positions and edit texts), never printer codes; the table of
// the page decides everything else.

#include "params/ParamTable.h"

#include <QString>

#include <span>

/// How a key's value is written: a combo's item index, or an edit's text.
enum class FileForm { Index, Text };

struct FileKey {
    const char *key;     ///< "_Ribbon"
    ControlName control; ///< the row of the parameter table
    int part;            ///< address rows: the box (0 to 3); -1: the whole row
};

/// Every key of the page, in the order a parameter file writes them ("_PrintMode" and
/// "_Unit" are not rows and come first in the file). The default-settings store moves
/// "_BTName" and "_BTPWD" ahead of the compact-page keys.
std::span<const FileKey> ParamFileKeys();
/// The same keys in the default-settings store's order.
std::span<const FileKey> DefaultSettingsKeys();

/// Index for combo rows, text for everything else.
FileForm FormOf(const FileKey &key);
/// The compact-page keys ("page2_..."): the default-settings store applies them only
/// when they hold something.
bool IsCompactPageKey(const FileKey &key);

inline const QString FileKeyModel = QStringLiteral("_PrintMode");
inline const QString FileKeyUnit = QStringLiteral("_Unit");
