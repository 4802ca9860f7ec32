/*
 * Connects to the printer and records each step in ConnectRecords. It opens the port through a
 * DevicePortGuard, reads the resolution, then the firmware version and, when asked, the model the
 * printer reports. A step that fails ends the connect early, and the outcome's flags tell how far
 * it got. ProbeOnModelChange opens the device only long enough to probe the protocol generation.
 */
#include "connect/ConnectPrinter.h"
#include "model/ModelGroups.h"

#include "connect/ConnectRecords.h"
#include "connect/ReportedModel.h"
#include "protocol/CommandLayer.h"
#include "protocol/PortGuard.h"
#include "protocol/TDevPrt.h"
#include "protocol/ValueShapes.h"
#include "protocol/Vocabulary.h"
#include "status/FirmwareVersion.h"

namespace
{

constexpr quint16 ResolutionKeyNo = 253;

/// Key number 253 on a key-number printer, else the text key "dpi".
QString readResolution(CommandLayer &cmd, const PrinterTraits &printer)
{
    // When draining fails, nothing is asked and the resolution is empty.
    if (!cmd.DrainInput())
        return QString();
    if (cmd.ProtocolGeneration == 1) {
        bool ok = false;
        int value = 0;
        const int count = cmd.GetKeyWordProbe(KindWord, ok, false, ResolutionKeyNo, value);
        // Fewer than two in `count` means no usable value.
        return count >= 2 ? QString::number(value) : QString();
    }
    int count = 0;
    const QString reply =
        printer.inKeyParams() ? cmd.GetValueTwoChunks(Key::dpi, count) : cmd.GetValue(Key::dpi, count);
    const QString resolution = CommandLayer::WithoutLineEnd(reply).trimmed();
    if (resolution.isEmpty() || LooksLikeResolution(resolution))
        return resolution;
    // Cut short or garbled on the line: not a resolution to record.
    cmd.LastTransportResult = ReplyRefused;
    return QString();
}

} // namespace

int ProbeOnModelChange(CommandLayer &cmd, TDevPrt &device, const QString &baseModel)
{
    if (!device.OpenDevice(false)) {
        // A port that will not open leaves generation 0 in `cmd` and in the result.
        cmd.ProtocolGeneration = 0;
        return 0;
    }
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, baseModel);
    device.CloseDevice(false);
    return cmd.ProtocolGeneration;
}

ConnectOutcome ConnectPrinter(CommandLayer &cmd, TDevPrt &device, ConnectRecords &records,
                              const ConnectRequest &request)
{
    ConnectOutcome outcome;
    // Without a device object nothing runs: `ran` stays false.
    if (!device.ObjectCreated)
        return outcome;
    outcome.ran = true;
    records.BeforeOpen(device.PortSetting);
    const DevicePortGuard port(device);
    records.AfterOpen(port.isOpen());
    if (!port.isOpen())
        return outcome; // the user meets the open error on the first command
    outcome.opened = true;
    records.NameTaken();
    records.Printer(request.shownModel);

    outcome.resolution = readResolution(cmd, request.printer);
    // No resolution stops here: the version and the model are left unread, with `opened` still
    // true.
    if (outcome.resolution.isEmpty())
        return outcome;
    if (device.DebugLog)
        device.DebugLog(QStringLiteral("DPI(203dpi,300dpi):") + outcome.resolution);
    records.Resolution(outcome.resolution);

    // The port is the device object's: the version is read on it without opening.
    outcome.versionRead = ReadFirmwareVersion(cmd, request.printer, false, outcome.version);
    if (request.readModel) {
        outcome.reportedModel = ReadReportedModel(cmd, request.printer);
        // Recorded only when the printer named a model.
        if (!outcome.reportedModel.isEmpty())
            records.PrinterNamed(outcome.reportedModel);
    }
    return outcome;
}
