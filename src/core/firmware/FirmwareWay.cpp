/*
 * Picks the update way for a base model from the feature table and the model groups, then runs it.
 * The OTA check comes first, so a model listed for both OTA and Type1 goes OTA. Type1 or the
 * key-params group gives the header-image way, and everything else streams.
 */
#include "firmware/FirmwareWay.h"
#include "firmware/HeaderImageUpdate.h"
#include "firmware/OtaDownload.h"
#include "firmware/StreamUpdate.h"

#include "model/FeatureTable.h"
#include "model/ModelGroups.h"

FirmwareWay FirmwareWayOf(const QString &baseModel)
{
    if (FTNCheckModel(QStringLiteral("FTNNo_DownloadDFU_Ota"), baseModel))
        return FirmwareWay::Ota;
    if (FTNCheckModel(QStringLiteral("FTNNo_DownloadDFUType1"), baseModel) ||
        InModelList(baseModel, ModelGroupKeyParams()))
        return FirmwareWay::HeaderImage;
    return FirmwareWay::Stream;
}

JobResult RunFirmwareUpdate(CommandLayer &cmd, const FirmwarePrinter &printer, const FirmwareRequest &request,
                            JobContext &context, DownloadJob &job, FirmwareReport &report)
{
    switch (FirmwareWayOf(printer.model)) {
    case FirmwareWay::HeaderImage:
        return RunHeaderImageUpdate(cmd, printer, request, context, report);
    case FirmwareWay::Ota:
        return RunOtaDownload(cmd, printer, request, context, report);
    case FirmwareWay::Stream:
        break;
    }
    // The stream way is the only one handed `job`.
    return RunStreamUpdate(cmd, printer, request, context, job, report);
}
