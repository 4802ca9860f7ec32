/*
 * Serves named comma-framed model lists from section "ModelLists" of an embedded ini, loaded once.
 * Each accessor looks up a fixed key, or in SpeedList's case a key built from a letter.
 */
#include "model/ModelLists.h"

#include "base/EmbeddedIni.h"

namespace
{

const EmbeddedIni &listsIni()
{
    static const EmbeddedIni ini(QStringLiteral(":/product/ModelLists.ini"));
    return ini;
}

const QString ListsSection = QStringLiteral("ModelLists");

} // namespace

QString DirectModelList(const QString &name)
{
    return listsIni().value(ListsSection, name);
}

QStringList DirectModelListNames()
{
    return listsIni().keys(ListsSection);
}

QString SpeedList(char letter)
{
    // Letters outside 'A' to 'O', a lower-case 'b' included, give an empty text with no lookup.
    // 'B' looks up "SpeedListB".
    if (letter < 'A' || letter > 'O')
        return QString();
    return DirectModelList(QStringLiteral("SpeedList") + QLatin1Char(letter));
}

QString ProductionModelList()
{
    return DirectModelList(QStringLiteral("ProductionList"));
}

QStringList ProductionModelNames()
{
    // Splitting ",M1,M2," gives "M1" and "M2", because the empty pieces at the ends are dropped.
    return ProductionModelList().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString OtherSettingsModelList()
{
    return DirectModelList(QStringLiteral("OtherSettingsList"));
}
