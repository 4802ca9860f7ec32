#pragma once
// Model groups: small comma-framed lists of model names that callers test the
// current model against, beside the feature table. They are product data, embedded
// from data/product/ModelGroups.ini.

#include <QString>

/// True when `model` is a member of the comma-framed `list`: the needle
/// "," + model + "," occurs in it (plain, case-sensitive).
bool InModelList(const QString &model, const QString &list);

/// A group's comma-framed list by its name ("ModelGroupReduced"); empty when unknown.
QString ModelGroupList(const QString &groupName);

QString ModelGroupKeyParams();
QString ModelGroupKeyParamsLead();
QString ModelGroupNoTextParams();
QString ModelGroupReduced();
QString ModelGroupVersionProbe();
