#include "model/OemClassHouse.h"

#include "base/EmbeddedIni.h"
#include "lang/LangFile.h"
#include "model/HouseModels.h"

namespace
{
const EmbeddedIni &houseData()
{
    static const EmbeddedIni ini(QStringLiteral(":/product/OemHouse.ini"));
    return ini;
}

QString globalText(const char *key)
{
    return LangFileText(QLatin1String(BaseLangFileName), QStringLiteral("Global"), QLatin1String(key));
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
    // Developers see which entry is which language whatever the file calls them.
    const bool notes = env.debugMode;
    const auto name = [notes](const char *key, const char *note) {
        return globalText(key) +
               (notes ? QStringLiteral("(备注:") + QString::fromUtf8(note) + QLatin1Char(')') : QString());
    };
    QStringList names = {name("Lang_Word_CN", "简体中文"), name("Lang_Word_TW", "繁体中文"),
                         name("Lang_Word_EN", "English"), name("Lang_Word_ES", "西班牙语"),
                         name("Lang_Word_RU", "俄语")};
    if (notes)
        names << name("Lang_Word_JP", "日语") << name("Lang_Word_Fy", "法语");
    LangNames = names.join(QLatin1Char(','));
    LangIDsUse = 1;
    LangIDs = QStringLiteral("2052,1028,1033,1034,1049");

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
    MakeUserFolder();
}
