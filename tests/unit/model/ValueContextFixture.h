/*
 * Test fixture that builds ValueLists from its own fields through a ValueContext made of lambdas.
 * Each lambda captures a copy of its field when lists() runs, so a test must set features, groups,
 * generation and the other fields before calling it. Text lookups return the key itself and global
 * texts add a G: prefix, so expected entries read as key names.
 */
#pragma once
// Value lists built for a hand-made printer: the features and groups a test names,
// a frame family, and texts that are their own keys so entries read plainly.

#include "model/ValueLists.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

class ValueListsTest : public ::testing::Test
{
protected:
    ValueLists lists() const
    {
        ValueContext context;
        context.feature = [f = features](const QString &key) { return f.contains(key); };
        context.inGroup = [g = groups](const QString &name) { return g.contains(name); };
        context.protocolGeneration = generation;
        context.keyFramesForced = [forced = keyFramesForced] { return forced; };
        context.langId = langId;
        context.text = [](const QString &key) { return key; };
        context.globalText = [](const QString &key) { return QStringLiteral("G:") + key; };
        // Only the automatic-language setting has a value; any other name gives an empty string.
        context.userSetting = [s = userChoice](const QString &name) {
            return name == QLatin1String("ProtocolType_Auto_Support_Para1") ? s : QString();
        };
        context.autoLanguageByDefault = [a = autoByDefault] { return a; };
        return ValueLists(context);
    }
    template <typename Build>
    QStringList built(Build build) const
    {
        ValueLists l = lists();
        // The list is pre-filled so that a builder which appends instead of replacing shows up as
        // a leftover entry.
        QStringList list{QStringLiteral("left over")};
        build(l, &list);
        return list;
    }

    QSet<QString> features;
    QSet<QString> groups;
    // The defaults are generation 2, no features or groups, language id 1033, no user choice and
    // no automatic default.
    int generation = 2;
    bool keyFramesForced = false;
    QString langId = QStringLiteral("1033");
    QString userChoice;
    bool autoByDefault = false;
};

inline QString S(const char *text) { return QString::fromUtf8(text); }
inline QStringList L(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}
