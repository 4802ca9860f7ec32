#include "model/OemClass.h"

#include "lang/LangFile.h"

#include <QDir>

TOemClass::TOemClass(const OemEnv &env) : m_env(env)
{
    const auto global = [](const char *key) {
        return LangFileText(QLatin1String(BaseLangFileName), QStringLiteral("Global"), QLatin1String(key));
    };
    LangNames = QStringList{global("Lang_Word_CN"), global("Lang_Word_TW"), global("Lang_Word_EN"),
                            global("Lang_Word_ES")}
                    .join(QLatin1Char(','));
}

void TOemClass::GetPrinterList(QString &list) const
{
    list.clear();
}

void TOemClass::InitProfile() {}

void TOemClass::MakeUserFolder()
{
    // Creation failures are not reported here: the stores that write into the folder
    // fail on their own and say so.
    QString folder = m_env.localAppData + ProductFolder + Separator;
    QDir().mkpath(folder);
    folder += QStringLiteral("OcUserData") + Separator;
    QDir().mkpath(folder);
    ProfileDataFolder = folder;
}
