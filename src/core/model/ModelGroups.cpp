/*
 * Answers whether a model belongs to a named group. Each group is a comma-framed list read from
 * section "ModelGroups" of an embedded ini, loaded once. Each accessor is a fixed-name lookup.
 * ModelGroupsOf walks every group. ProbeModelProtocol turns two group memberships into the probe
 * plan passed to the command layer.
 */
#include "model/ModelGroups.h"

#include "protocol/CommandLayer.h"

#include "base/EmbeddedIni.h"

namespace
{

const EmbeddedIni &groupsIni()
{
    static const EmbeddedIni groups(QStringLiteral(":/product/ModelGroups.ini"));
    return groups;
}

const QString GroupsSection = QStringLiteral("ModelGroups");

} // namespace

bool InModelList(const QString &model, const QString &list)
{
    // Framing the name with commas matches whole entries only: "X1" is found in ",X1,X10," but not
    // in ",X10,". A member must also have commas on both sides, so a list without a leading or
    // trailing comma misses its first or last entry.
    const QString needle = QLatin1Char(',') + model + QLatin1Char(',');
    return list.contains(needle, Qt::CaseSensitive);
}

bool InModelList(const QString &model, const QString &list, QString *listOut, QString *modelOut)
{
    // The copies are written whatever the result, and before the test runs.
    if (listOut)
        *listOut = list;
    if (modelOut)
        *modelOut = model;
    return InModelList(model, list);
}

QString ModelGroupList(const QString &groupName)
{
    return groupsIni().value(GroupsSection, groupName);
}

QStringList ModelGroupNames()
{
    return groupsIni().keys(GroupsSection);
}

QStringList ModelGroupsOf(const QString &model)
{
    QStringList groups;
    // Each group's list is looked up in turn, so the result follows file order.
    for (const QString &name : ModelGroupNames()) {
        if (InModelList(model, ModelGroupList(name)))
            groups.append(name);
    }
    return groups;
}

QString ModelGroupKeyParams()
{
    return ModelGroupList(QStringLiteral("ModelGroupKeyParams"));
}
QString ModelGroupKeyParamsLead()
{
    return ModelGroupList(QStringLiteral("ModelGroupKeyParamsLead"));
}
QString ModelGroupNoTextParams()
{
    return ModelGroupList(QStringLiteral("ModelGroupNoTextParams"));
}
QString ModelGroupReduced()
{
    return ModelGroupList(QStringLiteral("ModelGroupReduced"));
}
QString ModelGroupVersionProbe()
{
    return ModelGroupList(QStringLiteral("ModelGroupVersionProbe"));
}
QString ModelGroupNoAlias()
{
    return ModelGroupList(QStringLiteral("ModelGroupNoAlias"));
}
QString ModelGroupCompactAbout()
{
    return ModelGroupList(QStringLiteral("ModelGroupCompactAbout"));
}
QString ModelGroupSysParaTop()
{
    return ModelGroupList(QStringLiteral("ModelGroupSysParaTop"));
}
QString ModelGroupNameKeysSwapped()
{
    return ModelGroupList(QStringLiteral("ModelGroupNameKeysSwapped"));
}
QString ModelGroupRfidTest()
{
    return ModelGroupList(QStringLiteral("ModelGroupRfidTest"));
}
QString ModelGroupNoTearOffWrite()
{
    return ModelGroupList(QStringLiteral("ModelGroupNoTearOffWrite"));
}
QString ModelGroupFontTestDevice()
{
    return ModelGroupList(QStringLiteral("ModelGroupFontTestDevice"));
}
QString ModelGroupLeadOrReduced()
{
    return ModelGroupList(QStringLiteral("ModelGroupLeadOrReduced"));
}

int ProbeModelProtocol(CommandLayer &cmd, const QString &model)
{
    CommandLayer::ProbePlan plan;
    // The plan fields come only from this model's membership in the version-probe and reduced
    // groups.
    plan.askVersion = InModelList(model, ModelGroupVersionProbe());
    plan.reduced = InModelList(model, ModelGroupReduced());
    return cmd.ProbeProtocol(plan);
}
