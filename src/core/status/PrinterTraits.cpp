/*
 * Answers model-group membership for the traits' base model and builds traits from the feature
 * table and the command support library.
 */
#include "status/PrinterTraits.h"

#include "protocol/CommandSupportLibrary.h"
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"

bool PrinterTraits::inKeyParams() const { return InModelList(model, ModelGroupKeyParams()); }
bool PrinterTraits::inKeyParamsLead() const { return InModelList(model, ModelGroupKeyParamsLead()); }
bool PrinterTraits::inNoTextParams() const { return InModelList(model, ModelGroupNoTextParams()); }
bool PrinterTraits::inReduced() const { return InModelList(model, ModelGroupReduced()); }
bool PrinterTraits::inVersionProbe() const { return InModelList(model, ModelGroupVersionProbe()); }

// Protocol generation 1 gives true for any model.
bool PrinterTraits::usesKeyParams(int protocolGeneration) const
{
    return protocolGeneration == 1 || inKeyParams() || inNoTextParams() || keyFramesForced;
}

PrinterTraits TraitsOfModel(const QString &baseModel, bool factoryMode, bool debugMode)
{
    PrinterTraits traits;
    traits.model = baseModel;
    // The model is captured by value, so `has` keeps checking this model even if `traits.model` is
    // changed later.
    traits.has = [baseModel](const QString &key) { return FTNCheckModel(key, baseModel); };
    traits.keyFramesForced = CmdsLib().KeyFramesForced();
    traits.factoryMode = factoryMode;
    traits.debugMode = debugMode;
    return traits;
}
