/*
 * Fills a StoragePrinter for one base model from the model groups, the feature table and the
 * language file. The lambdas capture the model by value, so the struct does not depend on the
 * caller's string.
 */
#include "files/StoragePrinter.h"

#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "model/ModelGroups.h"
#include "protocol/CommandSupportLibrary.h"

StoragePrinter StoragePrinterOfModel(const QString &baseModel, bool debugMode)
{
    StoragePrinter printer;
    printer.has = [baseModel](const QString &key) { return FTNCheckModel(key, baseModel); };
    printer.model = baseModel;
    printer.keyParams = InModelList(baseModel, ModelGroupKeyParams());
    printer.reduced = InModelList(baseModel, ModelGroupReduced());
    // Either membership in the group or the command library's switch forces key frames.
    printer.keyFramesAlways =
        InModelList(baseModel, ModelGroupList(QStringLiteral("ModelGroupNoTextParams"))) ||
        CmdsLib().KeyFramesForced();
    printer.debugMode = debugMode;
    printer.text = [](const QString &key) { return LangText(key); };
    return printer;
}
