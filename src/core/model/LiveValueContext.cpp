// The value context of the running program. Kept apart from the builders so that
// their tests link without the feature table.
#include "model/ValueContext.h"

#include "protocol/CommandSupportLibrary.h"
#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"

ValueContext LiveValueContext(std::function<QString(const QString &name)> userSetting)
{
    ValueContext context;
    context.feature = [](const QString &key) { return FTNCheck(key); };
    context.inGroup = [](const QString &group) {
        return InModelList(FTNCurrentModel(), ModelGroupList(group));
    };
    context.protocolGeneration = Cmd().ProtocolGeneration;
    context.keyFramesForced = [] { return CmdsLib().KeyFramesForced(); };
    context.langId = CurrentLangID();
    context.text = [](const QString &key) { return LangText(key); };
    context.globalText = [](const QString &key) {
        return LangFileText(QLatin1String(BaseLangFileName), QStringLiteral("Global"), key);
    };
    context.userSetting = std::move(userSetting);
    return context;
}
