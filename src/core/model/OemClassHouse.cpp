/*
 * Builds the maker's own profiles from OemHouse.ini, which is read once and shared. The
 * constructor reads only the product folder from the section named by dataSection, which is how
 * the variant differs. Every other value comes from the "Languages" section, the house model data
 * and fixed settings, and the profile's own printer list, languages, second list, version, about
 * panel and two text overrides are switched on. InitProfile makes the user folder without checking
 * the folder name.
 */
#include "model/OemClassHouse.h"

#include "base/EmbeddedIni.h"
#include "lang/LangFile.h"
#include "model/HouseModels.h"

namespace
{
const EmbeddedIni &houseData()
{
    // A function-local static, so the file is opened on the first use and then shared by both
    // house profiles.
    static const EmbeddedIni ini(QStringLiteral(":/product/OemHouse.ini"));
    return ini;
}

QString globalText(const QString &key)
{
    return LangFileText(QLatin1String(BaseLangFileName), QStringLiteral("Global"), key);
}
} // namespace

TVexelVexel::TVexelVexel(const OemEnv &env, const QString &dataSection) : TOemClass(env)
{
    const EmbeddedIni &data = houseData();
    m_productFolder = data.value(dataSection, QStringLiteral("ProductFolder"));

    PrinterListUse = 1;
    PrinterListValid = 1;
    PrinterListCheck = 0;
    PrinterList = HousePrinterListText();

    LangNamesCheck = 0;
    LangNamesUse = 1;
    // The offered languages are product data; developers see which entry is which
    // language whatever the file calls them.
    const QStringList keys =
        data.value(QStringLiteral("Languages"), QStringLiteral("NameKeys")).split(QLatin1Char(','));
    const QStringList notes =
        data.value(QStringLiteral("Languages"), QStringLiteral("DebugNotes")).split(QLatin1Char(','));
    QStringList names;
    // Each name is looked up by key in the "Global" section. When DebugNotes has fewer entries
    // than NameKeys, notes.value(i) gives empty text for the missing ones.
    for (int i = 0; i < keys.size(); ++i) {
        QString name = globalText(keys.at(i));
        if (env.debugMode)
            name += QStringLiteral("(备注:") + notes.value(i) + QLatin1Char(')');
        names << name;
    }
    LangNames = names.join(QLatin1Char(','));
    LangIDsUse = 1;
    LangIDs = data.value(QStringLiteral("Languages"), QStringLiteral("IDs"));

    SecondListUse = 1;
    SecondList = HouseSecondList();
    VersionUse = 1;
    Version = QStringLiteral("V1.0.0.26");
    AboutPanelUse = 1;
    AboutPanelShow = 1;
    Overrides[AboutName] = {1, QStringLiteral("Vexel Utility For Label")};
    Overrides[AppTitle] = {1, QStringLiteral("Printer Utility")};
}

void TVexelVexel::GetPrinterList(QString &list) const
{
    list = PrinterList;
}

void TVexelVexel::InitProfile()
{
    ProductFolder = m_productFolder;
    // Unlike the data profile, there is no check for an empty product folder before the folder is
    // made.
    MakeUserFolder();
}
