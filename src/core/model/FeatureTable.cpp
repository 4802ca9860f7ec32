/*
 * Answers which printer models have a feature. FTNKeyTable parses a bundled key=list resource
 * once. FTNCheckModel finds a key and tests the model against its list with InModelList, and
 * FTNCheck does the same for the model stored by SetFTNCurrentModel. The ribbon key for the bound
 * model goes through a TFTNQelm, and FTNDistinctKeys and FTNKeysOf walk the whole table.
 */
#include "model/FeatureTable.h"

#include "model/FTNClass.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

#include <QFile>
#include <QSet>

namespace
{

QString &currentModel()
{
    static QString model;
    return model;
}

const FeatureEntry *findEntry(const QList<FeatureEntry> &table, const QString &key)
{
    // With a key listed twice, the first entry wins.
    for (const FeatureEntry &entry : table) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString FTNCurrentModel()
{
    return currentModel();
}

void SetFTNCurrentModel(const QString &model)
{
    currentModel() = model;
}

QList<FeatureEntry> ParseFeatureTable(const QByteArray &text)
{
    QList<FeatureEntry> table;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq is -1 without a "=" and 0 for a line such as "=x", so both are skipped.
        if (eq <= 0)
            continue;
        // The list keeps any blanks right after "=", since only the key is trimmed here.
        table.append({line.left(eq).trimmed(), line.mid(eq + 1)});
    }
    return table;
}

const QList<FeatureEntry> &FTNKeyTable()
{
    static const QList<FeatureEntry> table = [] {
        QFile file(QStringLiteral(":/product/FeatureTable.txt"));
        // An unreadable resource leaves the table empty for the whole process, so every check then
        // answers false.
        return file.open(QIODevice::ReadOnly) ? ParseFeatureTable(file.readAll()) : QList<FeatureEntry>();
    }();
    return table;
}

bool FeatureTableCheck(const QList<FeatureEntry> &table, const QString &key, const QString &model,
                       QString *list)
{
    if (list)
        list->clear();
    const FeatureEntry *entry = findEntry(table, key);
    // An unknown key answers false, with *list already cleared above.
    if (!entry)
        return false;
    const bool member = InModelList(model, entry->list);
    if (list)
        *list = entry->list;
    return member;
}

bool FTNCheckModel(const QString &key, const QString &model, QString *list)
{
    if (key == FTNKeyIsRibbon) {
        // The ribbon question hands its one bound model to the per-model feature
        // object; every answer for this key leaves the list empty.
        if (list)
            list->clear();
        if (model == FTNQelmModel()) {
            const TFTNQelm bound;
            return bound.IsRibbon;
        }
        return InModelList(model, FTNKeyList(key));
    }
    return FeatureTableCheck(FTNKeyTable(), key, model, list);
}

bool FTNCheck(const QString &key, QString *list)
{
    return FTNCheckModel(key, FTNCurrentModel(), list);
}

QString FTNKeyList(const QString &key)
{
    const FeatureEntry *entry = findEntry(FTNKeyTable(), key);
    return entry ? entry->list : QString();
}

QStringList FTNDistinctKeys()
{
    QStringList keys;
    QSet<QString> seen;
    for (const FeatureEntry &entry : FTNKeyTable()) {
        // Only the first appearance of each key is kept, so the result follows the file's order.
        if (!seen.contains(entry.key)) {
            seen.insert(entry.key);
            keys.append(entry.key);
        }
    }
    return keys;
}

QStringList FTNKeysOf(const QString &model)
{
    QStringList keys;
    for (const QString &key : FTNDistinctKeys()) {
        if (FTNCheckModel(key, model))
            keys.append(key);
    }
    return keys;
}
