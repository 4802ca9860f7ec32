/*
 * Saves the parameter page as one ini section holding the model, the unit and one entry per file
 * key. Reading checks that the file exists, that the model matches the shown model and that every
 * index key is a whole number. Applying puts the values into the rows and then reruns the page
 * reactions that follow a choice.
 */
#include "params/ParamFile.h"

#include "base/IniStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace
{

void putValue(ParamRow &row, const FileKey &key, const QString &value)
{
    // key.part must be a valid box index. A split row counts as edited only when every box is
    // non-empty, and a text row only when its text is non-empty.
    if (key.part >= 0) {
        row.parts[key.part] = value;
        row.edited =
            std::all_of(row.parts.begin(), row.parts.end(), [](const QString &p) { return !p.isEmpty(); });
        return;
    }
    if (row.kind != RowKind::Combo) {
        row.text = value;
        row.edited = !value.isEmpty();
        return;
    }
    // A non-number gives 0. An index outside the items gives -1 and leaves the row unedited,
    // except on cmbDControlCodes, which keeps its current choice. For example, "5" with three
    // items gives -1.
    const int index = value.toInt();
    const bool inRange = index >= 0 && index < row.combo.items.size();
    if (!inRange && row.control == QLatin1String("cmbDControlCodes"))
        return;
    row.combo.index = inRange ? index : -1;
    row.edited = inRange;
}

bool lineSafe(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

} // namespace

QString ParamFileTarget(const QString &chosen)
{
    // "a.txt" gives "a.prt", "a" gives "a.prt" and "a." gives "a.prt". Only the last suffix of the
    // file name is replaced, so "a.b.txt" gives "a.b.prt".
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return chosen.endsWith(QLatin1Char('.')) ? chosen + QStringLiteral("prt")
                                                 : chosen + QStringLiteral(".prt");
    return chosen.left(chosen.size() - suffix.size()) + QStringLiteral("prt");
}

QList<QPair<QString, QString>> PageFileEntries(const ParamPage &page, std::span<const FileKey> keys)
{
    QList<QPair<QString, QString>> entries;
    for (const FileKey &key : keys) {
        const ParamRow *row = page.row(key.control);
        QString value;
        // A missing box gives an empty value, and a combo saves its index, -1 when nothing is
        // chosen.
        if (key.part >= 0)
            value = row->parts.value(key.part);
        else if (row->kind == RowKind::Combo)
            value = QString::number(row->combo.index);
        else
            value = row->text;
        entries.append({QLatin1String(key.key), value});
    }
    return entries;
}

bool SaveParamFile(const QString &path, const QString &shownModel, const ParamPage &page)
{
    // The model and unit entries come first. Any value with a line end stops the save before the
    // file is opened, so an existing file stays untouched.
    QList<QPair<QString, QString>> entries{{FileKeyModel, shownModel},
                                           {FileKeyUnit, FileTextOfUnit(page.units.unit)}};
    entries += PageFileEntries(page, ParamFileKeys());
    QByteArray text = "[" + ParamFileSection.toUtf8() + "]\r\n";
    for (const auto &[key, value] : std::as_const(entries)) {
        // A line end inside a value would split it into another key on the next load.
        if (!lineSafe(value))
            return false;
        text += key.toUtf8() + '=' + value.toUtf8() + "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return file.commit();
}

// Keys are checked in the order of `keys`. An index key that is missing or not an integer after
// trimming is returned, and an empty string means all index keys are whole numbers.
QString FirstBadIndexKey(const QMap<QString, QString> &values, std::span<const FileKey> keys)
{
    for (const FileKey &key : keys) {
        if (FormOf(key) != FileForm::Index)
            continue;
        bool whole = false;
        const auto value = values.constFind(QLatin1String(key.key));
        if (value != values.constEnd())
            value->trimmed().toInt(&whole);
        if (!whole)
            return QLatin1String(key.key);
    }
    return {};
}

// Problems are checked in this order: unreadable, other model (values left empty), then bad index.
// A bad index still returns the values that were read.
ParamFileRead ReadParamFile(const QString &path, const QString &shownModel)
{
    ParamFileRead read;
    if (!QFileInfo(path).isFile()) {
        read.problem = FileProblem::Unreadable;
        return read;
    }
    const IniStore ini(path);
    read.file.model = ini.readText(ParamFileSection, FileKeyModel);
    if (read.file.model != shownModel) {
        read.problem = FileProblem::OtherModel;
        return read;
    }
    read.file.unit = UnitOfFileText(ini.readText(ParamFileSection, FileKeyUnit));
    for (const FileKey &key : ParamFileKeys()) {
        const QString name = QLatin1String(key.key);
        // The sentinel default separates a missing key from a key present with an empty value,
        // which is still stored.
        const QString missing = QStringLiteral("\x01");
        const QString value = ini.readText(ParamFileSection, name, missing);
        if (value != missing)
            read.file.values.insert(name, value);
    }
    read.badKey = FirstBadIndexKey(read.file.values, ParamFileKeys());
    if (!read.badKey.isEmpty())
        read.problem = FileProblem::BadIndex;
    return read;
}

void ApplyFileValues(ParamPage &page, const QMap<QString, QString> &values, std::span<const FileKey> keys,
                     ApplyRule rule, const std::optional<QSet<QString>> &only)
{
    // With `only`, rows outside the set are skipped. Keys missing from `values` apply as empty
    // text. Under DefaultSettings, an empty compact-page value keeps the row as it is.
    for (const FileKey &key : keys) {
        const QString control = key.control.text();
        if (only && !only->contains(control))
            continue;
        const QString value = values.value(QLatin1String(key.key));
        if (rule == ApplyRule::DefaultSettings && IsCompactPageKey(key) && value.isEmpty())
            continue;
        putValue(*page.row(key.control), key, FormOf(key) == FileForm::Index ? value.trimmed() : value);
    }
    // What the choices change on screen follows them, as when they are picked.
    page.SetDensityRange();
    page.PaperTypeReaction(false);
    page.RelayDplRows();
}

QString UnitOfFileText(const QString &text)
{
    // Only the exact text "mm" gives millimetres; anything else, including empty, gives inches.
    return text == QLatin1String("mm") ? UnitMm : UnitInch;
}

QString FileTextOfUnit(const QString &unit)
{
    // Any unit other than UnitInch is saved as "mm".
    return unit == UnitInch ? QStringLiteral("inch") : QStringLiteral("mm");
}
