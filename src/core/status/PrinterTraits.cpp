#include "status/PrinterTraits.h"

#include "model/ModelGroups.h"

bool PrinterTraits::inKeyParams() const { return InModelList(model, ModelGroupKeyParams()); }
bool PrinterTraits::inKeyParamsLead() const { return InModelList(model, ModelGroupKeyParamsLead()); }
bool PrinterTraits::inNoTextParams() const { return InModelList(model, ModelGroupNoTextParams()); }
bool PrinterTraits::inReduced() const { return InModelList(model, ModelGroupReduced()); }

bool PrinterTraits::usesKeyParams(int protocolGeneration) const
{
    return protocolGeneration == 1 || inKeyParams() || inNoTextParams() || keyFramesForced;
}
