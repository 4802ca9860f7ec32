#pragma once
// The model box without a widget: the shown names it offers and the selected entry.
// The main window's combo binds to one of these; everything that reads or selects
// model names works on it, so the rules run the same in tests and the CLI.

#include "model/ModelNames.h"

#include <QStringList>

class CommandSupportLibrary;
class IniStore;

struct ModelBox {
    QStringList items;
    int itemIndex = -1; ///< -1: nothing selected

    /// The selected entry's text; empty when nothing is selected.
    QString text() const;
    bool hasSelection() const { return itemIndex >= 0 && itemIndex < items.size(); }
};

/// DefName = the box text; BasName = its base name (its own for ModelGroupNoAlias).
ModelNamePair GetModelNames(const ModelBox &box, CommandSupportLibrary *lib);
ModelNamePair GetModelNames(const ModelBox &box);
/// The same for the entry at `index`; empty names when the index is outside the box.
ModelNamePair GetModelNamesAt(const ModelBox &box, int index, CommandSupportLibrary *lib);
ModelNamePair GetModelNamesAt(const ModelBox &box, int index);

/// Selects the first entry whose name equals `name` exactly; true when one did.
bool SelectModelByName(ModelBox &box, const QString &name);
/// SelectModelByName, only when nothing is selected yet.
bool SelectModelIfNone(ModelBox &box, const QString &name);

// Where the names are remembered.
/// "LastSelPrtName" of section "SysPm" in "PrtConfig_SysPm.ini".
QString ReadLastSelPrtName(const IniStore &sysPm);
bool WriteLastSelPrtName(IniStore &sysPm, const QString &shownName);
/// The developer's default model: "DefPrt" of section "T1" in "PrtInfo.ini".
QString ReadDefPrt(const IniStore &prtInfo);
/// Writes the answer as given, an empty one included.
bool WriteDefPrt(IniStore &prtInfo, const QString &name);

/// The developer's "GetPrtBasName" message (a fixed text, shown only in debug mode).
QString ModelNamesTestMessage(const ModelNamePair &names);

/// The names of the current model, kept by the value tables object.
struct CurrentModelNames {
    QString basName; ///< the current base model (what FTNCheck tests)
    QString defName; ///< the shown model
};

/// What a change of the model box does to the names, in order: take the box's
/// names, keep them in `current`, make BasName the feature table's current model,
/// tell the command library both names, remember DefName as "LastSelPrtName"
/// (`sysPm` null: not remembered). The pages reconfigure afterwards.
ModelNamePair ApplyModelChange(const ModelBox &box, CurrentModelNames &current, IniStore *sysPm,
                               CommandSupportLibrary *lib);

/// The model box's first selection when the main window applies its texts: in debug
/// mode the "DefPrt" model when nothing is selected; then the last selected model;
/// when still nothing is selected, the entry selected at the last model set-up
/// (`lastSetupIndex`), or the first entry. The caller then runs the change handler.
void InitialModelSelection(ModelBox &box, bool debugMode, const QString &defPrt,
                           const QString &lastSelPrtName, int lastSetupIndex);
