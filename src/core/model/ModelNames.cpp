/*
 * Maps a shown model name to its base model name. It first applies the alias pairs from section
 * "Aliases" of the embedded ModelNames.ini, then lets the command library's TransformPrtName
 * replace the result. Members of the no-alias group skip both steps and keep their own name. The
 * "Constants" section supplies named model texts through the small accessors at the end.
 */
#include "model/ModelNames.h"

#include "protocol/CommandSupportLibrary.h"
#include "base/EmbeddedIni.h"
#include "model/ModelGroups.h"

namespace
{

const EmbeddedIni &namesIni()
{
    static const EmbeddedIni ini(QStringLiteral(":/product/ModelNames.ini"));
    return ini;
}

QString constant(const char *key)
{
    return namesIni().value(QStringLiteral("Constants"), QString::fromLatin1(key));
}

} // namespace

const QList<AliasPair> &AliasTable()
{
    // Built once. Each value "Brand1,Base1" splits at its first comma into brand "Brand1" and base
    // "Base1". Values with no comma, or with the comma first, are skipped.
    static const QList<AliasPair> table = [] {
        QList<AliasPair> pairs;
        const QString section = QStringLiteral("Aliases");
        for (const QString &key : namesIni().keys(section)) {
            const QString value = namesIni().value(section, key);
            const qsizetype comma = value.indexOf(QLatin1Char(','));
            if (comma > 0)
                pairs.append({value.left(comma), value.mid(comma + 1)});
        }
        return pairs;
    }();
    return table;
}

QString AliasPairName(int pair, int mode, const QString &passed)
{
    // Only pairs 0 to 2 that exist in the table are answered. Mode 0 gives the brand name, mode 2
    // gives `passed` back, and any other mode gives the base name.
    if (pair < 0 || pair > 2 || pair >= AliasTable().size())
        return QString();
    const AliasPair &p = AliasTable().at(pair);
    switch (mode) {
    case 0:
        return p.brandName;
    case 2:
        return passed;
    default:
        return p.baseName;
    }
}

QString AliasBaseName(const QString &shownName)
{
    // The first pair whose brand equals the shown name wins; a name with no alias comes back
    // unchanged.
    for (const AliasPair &pair : AliasTable()) {
        if (pair.brandName == shownName)
            return pair.baseName;
    }
    return shownName;
}

QString ToBaseModel(const QString &shownName, CommandSupportLibrary *lib)
{
    QString result = AliasBaseName(shownName);
    QString mapped;
    // The library result is used only when the call reports success and gives a different name; a
    // null library skips this step.
    if (lib && lib->TransformPrtName(result, &mapped) && mapped != result)
        result = mapped;
    return result;
}

QString ToBaseModel(const QString &shownName)
{
    return ToBaseModel(shownName, &CmdsLib());
}

ModelNamePair NamesOfShownModel(const QString &shownName, CommandSupportLibrary *lib)
{
    // The no-alias test runs on the shown name, so a member maps to itself without the alias table
    // or the library.
    if (InModelList(shownName, ModelGroupNoAlias()))
        return {shownName, shownName};
    return {shownName, ToBaseModel(shownName, lib)};
}

ModelNamePair NamesOfShownModel(const QString &shownName)
{
    return NamesOfShownModel(shownName, &CmdsLib());
}

QString FTNQelmModel()
{
    return constant("FTNQelmModel");
}
QString AutoLanguageDefaultModel()
{
    return constant("AutoLanguageDefaultModel");
}
QString ModelChangeTestPreset()
{
    return constant("ModelChangeTestPreset");
}
