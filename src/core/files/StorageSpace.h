#pragma once
// The printer's storage lists and free space: cutting a list reply into names,
// formatting the space figures, and the space query that guards every download.

#include "files/StoragePrinter.h"

#include <QLocale>
#include <QStringList>

class CommandLayer;

/// Cuts a list reply at every ",": an empty reply is one empty entry, a trailing ","
/// adds an empty last entry; nothing is trimmed.
QStringList SplitList(const QString &reply);

/// A figure with thousands separators in `locale` ("1,234,567"). A text that is an
/// integer but not a plain decimal comes back trimmed; one that is neither gives an
/// empty result and the reasons in `error`.
QString FormatThousands(const QString &text, QString &error, const QLocale &locale = QLocale());

/// Replaces the first "{n}" of `pattern` by `value`.
QString FillFirst(QString pattern, int n, const QString &value);

struct SpaceReading {
    bool ok = false;
    QString freeShown;
    QString usedShown;
    /// The text of "SpaceInfo" filled with both figures; the three space labels show it.
    QString line;
    /// Information boxes raised on the way (a figure that failed to format or convert).
    QStringList notes;
};

/// Asks the printer for its used and free space. Opens the port when it is not open
/// (leaves it open), reopens it, reads both figures. `freeSpace` takes the free figure
/// only when the whole query succeeds; a failed query leaves it as it was.
SpaceReading GetSpace(CommandLayer &cmd, const StoragePrinter &printer, qint64 &freeSpace);
