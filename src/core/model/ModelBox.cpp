/*
 * Works the widget-free model box: reads the selected entry, maps entries to shown and base name
 * pairs through NamesOfShownModel, and selects entries by exact name. It also stores the last
 * selected name and the default model in ini stores. ApplyModelChange is the path a selection
 * change takes; it feeds the feature table's current model and the command library.
 * InitialModelSelection picks the first entry before the caller runs that change path.
 */
#include "model/ModelBox.h"

#include "protocol/CommandSupportLibrary.h"
#include "base/IniStore.h"
#include "model/FeatureTable.h"

namespace
{

const QString SysPmSection = QStringLiteral("SysPm");
const QString LastSelPrtNameKey = QStringLiteral("LastSelPrtName");
const QString PrtInfoSection = QStringLiteral("T1");
const QString DefPrtKey = QStringLiteral("DefPrt");

} // namespace

QString ModelBox::text() const
{
    // An index outside the items, including the default -1, gives an empty text.
    return hasSelection() ? items.at(itemIndex) : QString();
}

ModelNamePair GetModelNames(const ModelBox &box, CommandSupportLibrary *lib)
{
    return NamesOfShownModel(box.text(), lib);
}

ModelNamePair GetModelNames(const ModelBox &box)
{
    // This overload uses the shared command library from CmdsLib.
    return GetModelNames(box, &CmdsLib());
}

ModelNamePair GetModelNamesAt(const ModelBox &box, int index, CommandSupportLibrary *lib)
{
    // An out-of-range index gives a default-constructed pair, and no name lookup happens.
    if (index < 0 || index >= box.items.size())
        return {};
    // The no-alias rule is asked of the entry itself, so every entry maps the same
    // way whichever entry happens to be selected.
    return NamesOfShownModel(box.items.at(index), lib);
}

ModelNamePair GetModelNamesAt(const ModelBox &box, int index)
{
    return GetModelNamesAt(box, index, &CmdsLib());
}

bool SelectModelByName(ModelBox &box, const QString &name)
{
    // indexOf finds the first exact match. When the name is not found, the current selection stays
    // as it was.
    const qsizetype index = box.items.indexOf(name);
    if (index < 0)
        return false;
    box.itemIndex = int(index);
    return true;
}

bool SelectModelIfNone(ModelBox &box, const QString &name)
{
    // Short-circuits: with an entry already selected, the name is not even searched.
    return !box.hasSelection() && SelectModelByName(box, name);
}

QString ReadLastSelPrtName(const IniStore &sysPm)
{
    return sysPm.readText(SysPmSection, LastSelPrtNameKey);
}

bool WriteLastSelPrtName(IniStore &sysPm, const QString &shownName)
{
    return sysPm.writeText(SysPmSection, LastSelPrtNameKey, shownName);
}

QString ReadDefPrt(const IniStore &prtInfo)
{
    return prtInfo.readText(PrtInfoSection, DefPrtKey);
}

bool WriteDefPrt(IniStore &prtInfo, const QString &name)
{
    return prtInfo.writeText(PrtInfoSection, DefPrtKey, name);
}

QString ModelNamesTestMessage(const ModelNamePair &names)
{
    return QStringLiteral("Test - PrtDefName:") + names.defName + QStringLiteral(",PrtBasName:") +
           names.basName;
}

ModelNamePair ApplyModelChange(const ModelBox &box, CurrentModelNames &current, IniStore *sysPm,
                               CommandSupportLibrary *lib)
{
    const ModelNamePair names = GetModelNames(box, lib);
    current.basName = names.basName;
    current.defName = names.defName;
    // FTNCheck tests FTNCurrentModel, so this must run before the pages reconfigure, or they would
    // ask about the previous model.
    SetFTNCurrentModel(names.basName);
    if (lib)
        lib->SetPrinterNames(names.defName, names.basName);
    // The shown name is stored, not the base name, because SelectModelByName matches box entries
    // on the next start.
    if (sysPm)
        WriteLastSelPrtName(*sysPm, names.defName);
    return names;
}

void InitialModelSelection(ModelBox &box, bool debugMode, const QString &defPrt,
                           const QString &lastSelPrtName, int lastSetupIndex)
{
    if (debugMode)
        SelectModelIfNone(box, defPrt);
    // A found last-selected name overrides the debug DefPrt choice. For example, DefPrt "A" is
    // selected first, then a stored "B" that is in the box replaces it.
    if (!lastSelPrtName.isEmpty())
        SelectModelByName(box, lastSelPrtName);
    if (box.hasSelection() || box.items.isEmpty())
        return;
    // An index outside the box falls back to 0. For example, lastSetupIndex 7 with 5 items selects
    // entry 0.
    box.itemIndex = (lastSetupIndex >= 0 && lastSetupIndex < box.items.size()) ? lastSetupIndex : 0;
}
