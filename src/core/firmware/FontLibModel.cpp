/*
 * Reads the feature table once for a base model and fills a FontLibModel from its font-library
 * entries.
 */
#include "firmware/FontLibModel.h"

#include "model/FeatureTable.h"
#include "model/ModelGroups.h"

namespace
{

const QString AllFiles = QStringLiteral("all file(*.*)|*.*");
const QString PrtfFiles = QStringLiteral("prtf file(*.prtf)|*.prtf");
const QString BinFiles = QStringLiteral("bin file(*.bin)|*.bin");

} // namespace

FontLibModel FontLibModelOf(const QString &baseModel)
{
    const auto has = [&](const char *key) { return FTNCheckModel(QString::fromLatin1(key), baseModel); };
    // Membership in the key-params group turns on offered and libraryWay without any table entry,
    // but never ownWay.
    const bool keyParams = InModelList(baseModel, ModelGroupKeyParams());
    FontLibModel model;
    model.offered = has("FTNNo_DownloadFontLib_0") || keyParams;
    model.ownWay = has("FTNNo_DownloadFontLib_0_Type1");
    model.libraryWay = has("FTNNo_DownloadFontLib_0_Type2") || keyParams;
    if (has("FTNNo_DownFontLib__PacketData_Write_After_SleepTime__Time15"))
        model.writeSettleMs = 15;
    // The bin filter is used only when Filter2 is set without Filter1. Otherwise prtf comes first,
    // giving "prtf file(*.prtf)|*.prtf|all file(*.*)|*.*".
    const bool bin = !has("FTNNo_DownloadFontLib_0_Filter1") && has("FTNNo_DownloadFontLib_0_Filter2");
    model.filter = (bin ? BinFiles : PrtfFiles) + QLatin1Char('|') + AllFiles;
    return model;
}
