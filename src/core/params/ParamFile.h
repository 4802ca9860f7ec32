#pragma once
// Parameter files (".prt"): the page as it shows, kept outside the printer and
// loaded into the page of the same model. A file is checked whole before anything
// of it reaches the page, and written to a temporary file that replaces the old one,
// so a bad file loads nothing and a failed save leaves the old file as it was.

#include "params/ParamFileKeys.h"
#include "params/ParamPage.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <optional>
#include <span>

inline const QString ParamFileSection = QStringLiteral("ParaConfig");

/// What a parameter file holds: the model it was saved for, the unit its lengths are
/// in, and the text of every key by key name (a missing key is absent).
struct ParamFileValues {
    QString model;
    QString unit = UnitMm; ///< UnitMm or UnitInch
    QMap<QString, QString> values;
};

/// The name a save really writes: any other extension is replaced by ".prt", a name
/// without one gets it. The overwrite question must be about this name.
QString ParamFileTarget(const QString &chosen);

/// The page's keys and texts in `keys`' order: an index for a combo (-1 without a
/// selection), the text of an edit, one box of an address.
QList<QPair<QString, QString>> PageFileEntries(const ParamPage &page, std::span<const FileKey> keys);

/// Writes the page to `path` in section "ParaConfig" ("_PrintMode" and "_Unit"
/// first). False when the file could not be written; the old file is then untouched.
bool SaveParamFile(const QString &path, const QString &shownModel, const ParamPage &page);

enum class FileProblem { None, Unreadable, OtherModel, BadIndex };

struct ParamFileRead {
    FileProblem problem = FileProblem::None;
    QString badKey; ///< BadIndex: the first index key missing or not a whole number
    ParamFileValues file;
};

/// Reads and checks a whole parameter file: it must exist, name `shownModel` and
/// hold a whole number under every index key.
ParamFileRead ReadParamFile(const QString &path, const QString &shownModel);

/// The first index key of `keys` that is missing or not a whole number; empty when
/// every one is.
QString FirstBadIndexKey(const QMap<QString, QString> &values, std::span<const FileKey> keys);

enum class ApplyRule {
    ParamFile,       ///< every key as it stands
    DefaultSettings, ///< compact-page keys only when they hold something
};

/// Puts the values into the page's rows (only rows of `only` when given). A combo
/// index outside the items leaves no selection ("_DControlCodes" is then left as it
/// is); a row that got a value counts as typed, so the next write sends it. The
/// page's reactions to its choices follow (density range, paper type, DPL rows).
void ApplyFileValues(ParamPage &page, const QMap<QString, QString> &values, std::span<const FileKey> keys,
                     ApplyRule rule, const std::optional<QSet<QString>> &only = std::nullopt);

/// The unit a file's "_Unit" text stands for: "mm" is millimetres, anything else inches.
QString UnitOfFileText(const QString &text);
QString FileTextOfUnit(const QString &unit);
