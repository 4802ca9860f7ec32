#pragma once
// A parameter page set up for a model described by hand: its features, its model
// groups and its frame family, without the feature table.

#include "params/ParamPage.h"

#include <QStringList>

inline PageEnv EnvOf(const char *model, int generation, QStringList features = {}, QStringList groups = {})
{
    PageEnv env;
    env.model = QString::fromLatin1(model);
    env.shownModel = env.model;
    env.values.protocolGeneration = generation;
    env.values.feature = [features](const QString &key) { return features.contains(key); };
    env.values.inGroup = [groups](const QString &group) { return groups.contains(group); };
    env.values.text = [](const QString &key) { return key; };
    return env;
}

inline QStringList Items(const ParamRow *row)
{
    return row->combo.items;
}
