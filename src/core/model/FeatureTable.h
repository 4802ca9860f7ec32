#pragma once
// The feature table: which house models have which feature. Every page asks it
// before it shows or sends anything model-specific. The table and its model lists
// are product data, embedded at build time.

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
