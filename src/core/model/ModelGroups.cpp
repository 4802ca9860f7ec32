#include "model/ModelGroups.h"

#include "app/EmbeddedIni.h"

bool InModelList(const QString &model, const QString &list)
{
    const QString needle = QLatin1Char(',') + model + QLatin1Char(',');
    return list.contains(needle, Qt::CaseSensitive);
}

QString ModelGroupList(const QString &groupName)
{
    static const EmbeddedIni groups(QStringLiteral(":/product/ModelGroups.ini"));
    return groups.value(QStringLiteral("ModelGroups"), groupName);
}

QString ModelGroupKeyParams() { return ModelGroupList(QStringLiteral("ModelGroupKeyParams")); }
QString ModelGroupKeyParamsLead() { return ModelGroupList(QStringLiteral("ModelGroupKeyParamsLead")); }
QString ModelGroupNoTextParams() { return ModelGroupList(QStringLiteral("ModelGroupNoTextParams")); }
QString ModelGroupReduced() { return ModelGroupList(QStringLiteral("ModelGroupReduced")); }
QString ModelGroupVersionProbe() { return ModelGroupList(QStringLiteral("ModelGroupVersionProbe")); }
