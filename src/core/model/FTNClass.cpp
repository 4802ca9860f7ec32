/*
 * SetModelName stores the name and calls the virtual Refresh, which sets IsRibbon and IsScreenFile
 * from the feature table's model lists; TFTNQelm does this in its constructor for FTNQelmModel().
 */
#include "model/FTNClass.h"

#include "model/FeatureTable.h"
#include "model/ModelGroups.h"
#include "model/ModelNames.h"

void TFTNClass::SetModelName(const QString &name)
{
    ModelName = name;
    Refresh();
}

void TFTNClass::Refresh()
{
    // Plain membership, not FTNCheckModel: the ribbon check itself asks TFTNQelm.
    IsRibbon = InModelList(ModelName, FTNKeyList(FTNKeyIsRibbon));
    IsScreenFile = InModelList(ModelName, FTNKeyList(QStringLiteral("FTNNo_IsScreenFile")));
}

void TFTNBaseQelm::Refresh()
{
    TFTNClass::Refresh();
}

TFTNQelm::TFTNQelm()
{
    SetModelName(FTNQelmModel());
}
