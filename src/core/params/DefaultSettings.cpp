/*
 * Keeps each model's default settings in an IniStore section named by the shown model. Saving
 * writes the page's entries for DefaultSettingsKeys and reports whether the store was saved.
 * Loading reads the whole section back and applies it with the DefaultSettings rule.
 */
#include "params/DefaultSettings.h"

#include "base/IniStore.h"
#include "params/ParamFile.h"

bool SaveDefaultSettings(const QString &storePath, const QString &shownModel, const ParamPage &page)
{
    IniStore store(storePath);
    for (const auto &[key, value] : PageFileEntries(page, DefaultSettingsKeys()))
        store.setText(shownModel, key, value);
    return store.save();
}

DefaultsLoadResult LoadDefaultSettings(const QString &storePath, const QString &shownModel, ParamPage &page)
{
    DefaultsLoadResult result;
    const IniStore store(storePath);
    if (store.readText(shownModel, QStringLiteral("_Ribbon")).isEmpty())
        return result;
    QMap<QString, QString> values;
    for (const QString &key : store.keys(shownModel))
        values.insert(key, store.readText(shownModel, key));
    // All keys are checked before anything is applied, so a bad index key leaves the page
    // untouched.
    result.badKey = FirstBadIndexKey(values, DefaultSettingsKeys());
    if (!result.badKey.isEmpty()) {
        result.outcome = DefaultsLoad::BadIndex;
        return result;
    }
    ApplyFileValues(page, values, DefaultSettingsKeys(), ApplyRule::DefaultSettings);
    result.outcome = DefaultsLoad::Loaded;
    return result;
}
