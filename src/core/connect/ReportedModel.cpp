/*
 * Reads the model name the connected printer reports and judges it against the chosen model.
 * ReadReportedModel takes one of three paths from the printer traits: no read at all, a key-number
 * text read, or a text-key read. IsOtherModel treats an empty name as a match.
 */
#include "connect/ReportedModel.h"

#include "model/ModelGroups.h"
#include "protocol/CommandLayer.h"
#include "protocol/KeyNumbers.h"
#include "protocol/Vocabulary.h"

QString ReadReportedModel(CommandLayer &cmd, const PrinterTraits &printer)
{
    if (printer.has(QStringLiteral("FTNNo_PrtModelB_0_SupportStyle__01_IsN")))
        return QString();
    if (printer.usesKeyParams(cmd.ProtocolGeneration)) {
        bool ok = false;
        QString text;
        cmd.GetKeyText(KindText, ok, false, KeyNo::ModelName, KeyTextLength, text);
        return ok ? text.trimmed() : QString();
    }
    const bool swapped = InModelList(printer.model, ModelGroupNameKeysSwapped());
    int count = 0;
    const QString reply = cmd.GetValue(swapped ? Key::printer : Key::model, count);
    return CommandLayer::WithoutLineEnd(reply).trimmed();
}

bool IsOtherModel(const QString &reported, const QString &shownModel, const QString &baseModel)
{
    const QString name = reported.trimmed();
    // An empty name means the printer gave none, so no mismatch is reported for it.
    if (name.isEmpty())
        return false;
    for (const QString &chosen : {shownModel, baseModel}) {
        if (name.compare(chosen.trimmed(), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}
