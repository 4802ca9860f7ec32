/*
 * Maps the pair ("ToolType", "OemCo") to one brand profile. CreateProfile builds the profile,
 * SelectProfile fills the caller's slot on the first call only and runs InitProfile, and
 * ProfileKeys lists the pairs the tables hold.
 */
#include "model/OemSelect.h"

#include "model/OemClassData.h"
#include "model/OemClassHouse.h"

std::unique_ptr<TOemClass> CreateProfile(const QString &toolType, const QString &companyKey, const OemEnv &env)
{
    // Only the house tool type reaches any table. House keys are tested before brand files, so a
    // brand file that lists a house key never wins.
    if (toolType == HouseToolType) {
        if (companyKey == QLatin1String("Vexel_Vexel"))
            return std::make_unique<TVexelVexel>(env);
        if (companyKey == QLatin1String("Vexel_FactoryIsN_Vexel"))
            return std::make_unique<TVexelFactoryIsNVexel>(env);
        for (const OemBrandFile &brand : OemBrandFiles()) {
            if (brand.toolType == toolType && brand.companyKeys.contains(companyKey))
                return std::make_unique<TOemDataProfile>(env, brand.path);
        }
    }
    return std::make_unique<TOemClass>(env);
}

TOemClass &SelectProfile(std::unique_ptr<TOemClass> &slot, const QString &toolType, const QString &companyKey,
                         const OemEnv &env)
{
    // The profile is made once per slot; the arguments of any later call are ignored.
    if (slot)
        return *slot;
    slot = CreateProfile(toolType, companyKey, env);
    // The pair is stored before InitProfile, so the profile's setup can already read it.
    slot->ToolType = toolType;
    slot->CompanyKey = companyKey;
    slot->InitProfile();
    return *slot;
}

QList<QPair<QString, QString>> ProfileKeys()
{
    QList<QPair<QString, QString>> keys = {{HouseToolType, QStringLiteral("Vexel_Vexel")},
                                           {HouseToolType, QStringLiteral("Vexel_FactoryIsN_Vexel")}};
    for (const OemBrandFile &brand : OemBrandFiles()) {
        for (const QString &key : brand.companyKeys)
            keys.append({brand.toolType, key});
    }
    return keys;
}
