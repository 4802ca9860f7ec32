/*
 * Builds a ScreenPrinter for a base model: features come from FTNCheckModel, and texts from
 * LangText, falling back to the key when the text is empty.
 */
#include "firmware/ScreenPrinter.h"

#include "lang/LangFile.h"
#include "model/FeatureTable.h"

ScreenPrinter ScreenPrinterOfModel(const QString &baseModel)
{
    ScreenPrinter printer;
    printer.model = baseModel;
    printer.has = [baseModel](const QString &key) { return FTNCheckModel(key, baseModel); };
    printer.text = [](const QString &key) {
        const QString shown = LangText(key);
        return shown.isEmpty() ? key : shown;
    };
    return printer;
}
