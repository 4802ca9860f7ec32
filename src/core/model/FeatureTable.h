#pragma once
// The feature table: which house models have which feature. Every page asks it
// before it shows or sends anything model-specific. The table and its model lists
// are product data, embedded at build time.

#include <QByteArray>
#include <QList>
#include <QString>

/// The base model name FTNCheck tests (the connected or selected printer).
QString FTNCurrentModel();
void SetFTNCurrentModel(const QString &model);

/// True when `model` is a member of the model list of the first entry whose key
/// equals `key` (exact, case-sensitive). `list` receives that entry's model list
/// (empty for "FTNNo_IsRibbon" and for an unknown key).
bool FTNCheckModel(const QString &key, const QString &model, QString *list = nullptr);
/// FTNCheckModel with FTNCurrentModel.
bool FTNCheck(const QString &key, QString *list = nullptr);

/// One entry of the table: a feature key and its comma-framed model list.
struct FeatureEntry {
    QString key;
    QString list;
};

/// The ribbon key: the first entry, answered through TFTNQelm for its bound model.
inline const QString FTNKeyIsRibbon = QStringLiteral("FTNNo_IsRibbon");

/// The embedded table, 158 entries in table order (one key appears twice).
const QList<FeatureEntry> &FTNKeyTable();
/// The model list of the first entry with this key; empty when the key is unknown.
/// For callers that need a list without asking for one model.
QString FTNKeyList(const QString &key);
/// The distinct keys in table order (the duplicated key once).
QStringList FTNDistinctKeys();
/// The keys that hold for `model`, in table order, each once.
QStringList FTNKeysOf(const QString &model);

/// Reads a table text: one "KEY=list" per line; blank lines and lines starting with
/// '#' are skipped; the list is kept as written.
QList<FeatureEntry> ParseFeatureTable(const QByteArray &text);
/// The comma-framed check against any table (without the ribbon special case):
/// the first entry with an equal key decides; `list` receives its list.
bool FeatureTableCheck(const QList<FeatureEntry> &table, const QString &key, const QString &model,
                       QString *list = nullptr);
