#pragma once
// Model groups: small comma-framed lists of model names that callers test the
// current model against, beside the feature table. They are product data, embedded
// from data/product/ModelGroups.ini.

#include <QString>
#include <QStringList>

/// True when `model` is a member of the comma-framed `list`: the needle
/// "," + model + "," occurs in it (plain, case-sensitive).
bool InModelList(const QString &model, const QString &list);
/// The same test; also copies the list and the model into the two out texts.
bool InModelList(const QString &model, const QString &list, QString *listOut, QString *modelOut);

/// A group's comma-framed list by its name ("ModelGroupReduced"); empty when unknown.
QString ModelGroupList(const QString &groupName);
/// Every group name, in file order.
QStringList ModelGroupNames();
/// The groups `model` belongs to, in file order.
QStringList ModelGroupsOf(const QString &model);

QString ModelGroupKeyParams();
QString ModelGroupKeyParamsLead();
QString ModelGroupNoTextParams();
QString ModelGroupReduced();
QString ModelGroupVersionProbe();

// The smaller groups, each used in one or two places.
QString ModelGroupNoAlias();
QString ModelGroupCompactAbout();
QString ModelGroupSysParaTop();
QString ModelGroupNameKeysSwapped();
QString ModelGroupRfidTest();
QString ModelGroupNoTearOffWrite();
QString ModelGroupFontTestDevice();
/// The first members of ModelGroupKeyParamsLead and ModelGroupReduced (no ZPL or DPL tab).
QString ModelGroupLeadOrReduced();

class CommandLayer;
/// The protocol probe for `model`: text-frame models answer 2 without an exchange; the
/// version-probe group asks the printer.
int ProbeModelProtocol(CommandLayer &cmd, const QString &model);
