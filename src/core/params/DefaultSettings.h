#pragma once
// The per-model default settings of factory mode ("DefaultSettings.ini" in the
// program's folder): the page as written last for each model, one section per shown
// model name, offered again when the model is chosen.

#include "params/ParamPage.h"

#include <QString>

inline const QString DefaultSettingsFileName = QStringLiteral("DefaultSettings.ini");

/// Writes the page into the model's section (every key but "_PrintMode" and "_Unit").
/// False when the store could not be written; it is then left as it was.
bool SaveDefaultSettings(const QString &storePath, const QString &shownModel, const ParamPage &page);

enum class DefaultsLoad { Loaded, NothingStored, BadIndex };

struct DefaultsLoadResult {
    DefaultsLoad outcome = DefaultsLoad::NothingStored;
    QString badKey;
};

/// Fills the page from the model's section. A section without "_Ribbon" holds
/// nothing and leaves the page untouched; so does a section with a bad index key
/// (named in the result).
DefaultsLoadResult LoadDefaultSettings(const QString &storePath, const QString &shownModel, ParamPage &page);
