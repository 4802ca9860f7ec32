#pragma once
// Model names: a printer is shown under the name a customer knows (DefName) and
// checked under the house base model it is (BasName). The alias table and the
// further model-name constants are product data, embedded from
// data/product/ModelNames.ini.

#include <QList>
#include <QString>

class CommandSupportLibrary;

/// One pair of the alias table.
struct AliasPair {
    QString brandName;
    QString baseName;
};

/// The 23 pairs in table order.
const QList<AliasPair> &AliasTable();

/// The first three pairs as name functions: mode 0 the pair's brand name, 1 its base
/// name, 2 the text passed in, any other mode the base name. `pair` counts from 0;
/// outside 0..2 the result is empty.
QString AliasPairName(int pair, int mode, const QString &passed = QString());

/// The shown name mapped through the alias table only (first equal brand name,
/// exact and case-sensitive); an unknown name maps to itself.
QString AliasBaseName(const QString &shownName);

/// The base name of a shown name: the alias table, then the command support
/// library's own mapping, whose differing answer wins. `lib` null: no library step.
QString ToBaseModel(const QString &shownName, CommandSupportLibrary *lib);
/// ToBaseModel with the process-wide library binding.
QString ToBaseModel(const QString &shownName);

/// DefName and BasName of one model-box entry.
struct ModelNamePair {
    QString defName;
    QString basName;
};

/// BasName of a shown name: its own name for ModelGroupNoAlias, else ToBaseModel.
ModelNamePair NamesOfShownModel(const QString &shownName, CommandSupportLibrary *lib);
ModelNamePair NamesOfShownModel(const QString &shownName);

// Further model-name constants.
/// The one model TFTNQelm is bound to.
QString FTNQelmModel();
/// The model that offers automatic printer-language selection when the user never chose.
QString AutoLanguageDefaultModel();
/// Preset of the developer's "switch model by name" entry.
QString ModelChangeTestPreset();
