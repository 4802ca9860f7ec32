#include "status/StatusReader.h"
#include "model/ModelGroups.h"

#include "protocol/KeyNumbers.h"
#include "protocol/PortGuard.h"
#include "protocol/ValueShapes.h"
#include "protocol/Vocabulary.h"

#include <cmath>

namespace
{

/// Bytes 0 to 2 of the status reply carry the conditions.
constexpr int DecodedStatusBytes = 3;

/// A text read of `key`; two chunks for the key-parameter models.
QString readText(CommandLayer &cmd, const PrinterTraits &printer, const QByteArray &key, int &count)
{
    return printer.inKeyParams() ? cmd.GetValueTwoChunks(key, count) : cmd.GetValue(key, count);
}

/// The status reply is five raw bytes; a line end may follow it.
constexpr int StatusReplyBytes = 5;

/// True when bytes other than a line end follow the status reply.
bool statusRunsOn(CommandLayer &cmd)
{
    QByteArray after(256, '\0');
    int got = 0;
    cmd.TimedRead(after.data(), int(after.size()), got, 2, 100);
    after.resize(qMax(got, 0));
    for (const char byte : std::as_const(after))
        if (byte != '\r' && byte != '\n' && byte != '\0')
            return true;
    return false;
}

bool nothing(const QString &reply, int count)
{
    return reply.isEmpty() && count <= 0;
}

} // namespace

StatusReading ReadPrinterStatus(CommandLayer &cmd, const PrinterTraits &printer)
{
    StatusReading reading;
    PortGuard port(cmd);
    if (!port.isOpen()) {
        reading.outcome = ReadOutcome::PortFailed;
        return reading;
    }
    if (cmd.ProtocolGeneration == 0) {
        reading.outcome = ReadOutcome::NoAnswer;
        return reading;
    }
    if (!cmd.DrainInput()) {
        reading.count = -1; // a line that never goes quiet has no status to decode
        return reading;
    }
    const StatusDecoding decoding = ChooseStatusDecoding(cmd.ProtocolGeneration, printer);
    if (cmd.ProtocolGeneration != 1) {
        // Whatever the printer still had to say would be taken for the status.
        QByteArray pending(256, '\0');
        int got = 0;
        cmd.TimedRead(pending.data(), int(pending.size()), got, 2, 100);
    }
    reading.count = cmd.GetValueRaw(Key::printer_status, reading.bytes, StatusReplyBytes);
    if (cmd.ProtocolGeneration != 1 && reading.count == StatusReplyBytes && statusRunsOn(cmd)) {
        // Noise before the status or a line that keeps going: the five bytes read are
        // not the printer's status.
        cmd.ClosePortQuiet();
        cmd.LastTransportResult = ReplyRefused;
        reading.count = -1;
        return reading;
    }
    cmd.ClosePortQuiet();
    if (cmd.ProtocolGeneration != 1 && reading.count > 0 && reading.count < DecodedStatusBytes) {
        // Cut short: the bytes that did not come would be read as conditions.
        cmd.LastTransportResult = ReplyRefused;
        reading.count = -1;
        return reading;
    }
    // A key-number printer's failed read decodes the zeroed buffer (nothing is set).
    if (cmd.ProtocolGeneration == 1 || reading.count > 0)
        reading.keys = StatusShownKeys(reading.bytes.leftJustified(5, '\0'), reading.count, decoding);
    return reading;
}

QString ShownDistance(const QString &reply, int protocolGeneration, bool unitIsMm)
{
    bool ok = false;
    double value = reply.trimmed().toDouble(&ok);
    if (!ok)
        return QString();
    if (protocolGeneration == 1) {
        if (!unitIsMm)
            value = std::round(value / 25.4);
        value /= 1000.0;
    } else {
        value = value * 2.54 / 100.0;
    }
    return QString::number(value, 'f', 2);
}

bool ReadPrinterVersion(CommandLayer &cmd, const PrinterTraits &printer, QString &version)
{
    int count = 0;
    QString reply;
    if (printer.inKeyParams()) {
        reply = cmd.GetValueTwoChunks(Key::version, count);
    } else if (cmd.ProtocolGeneration == 1) {
        reply = cmd.GetValue(Key::printer_version, count);
        if (nothing(reply, count))
            reply = cmd.GetValue(Key::version, count);
    } else {
        reply = cmd.GetValue(Key::version, count);
    }
    version = CommandLayer::WithoutLineEnd(reply);
    if (!version.trimmed().isEmpty() && !LooksLikeVersion(version)) {
        // Cut short or garbled on the line: no version at all rather than a wrong one.
        version.clear();
        cmd.LastTransportResult = ReplyRefused;
        return false;
    }
    return !nothing(reply, count);
}

void ReadPrinterInfo(CommandLayer &cmd, const PrinterTraits &printer, PrinterInfo &info)
{
    const int generation = cmd.ProtocolGeneration;
    int count = 0;
    QString reply;
    if (!ReadPrinterVersion(cmd, printer, info.version))
        return;

    // The key-parameter models answer "serial_no" on the text path too (in two chunks);
    // only key-number printers, the no-text model and the brand switch use key 1.
    if (generation != 1 && !printer.inNoTextParams() && !printer.keyFramesForced) {
        reply = readText(cmd, printer, Key::serial_no, count);
        if (nothing(reply, count))
            return;
        info.serialNo = CommandLayer::WithoutLineEnd(reply);
    } else {
        bool ok = false;
        QString text;
        cmd.GetKeyText(KindText, ok, false, KeyNo::SerialNo, KeyTextLength, text);
        if (ok)
            info.serialNo = text;
    }

    info.cutCounterShown = printer.has(QStringLiteral("FTNNo_CutTimes")) || printer.inKeyParamsLead();
    if (info.cutCounterShown) {
        reply = generation == 1 ? cmd.GetValue(Key::get_counter_cut, count)
                                : readText(cmd, printer, Key::cutter_cnt, count);
        if (nothing(reply, count))
            return;
        info.cutCount = CommandLayer::WithoutLineEnd(reply);
    }

    if (!cmd.EnsurePortOpen())
        return;
    reply = generation == 1 ? cmd.GetValue(Key::get_counter_heat, count)
                            : readText(cmd, printer, Key::mileage, count);
    if (nothing(reply, count))
        return;
    info.distance = ShownDistance(CommandLayer::WithoutLineEnd(reply), generation, printer.unitIsMm);
    info.complete = true;
}

PrinterInfo ReadPrinterInformation(CommandLayer &cmd, const PrinterTraits &printer)
{
    PrinterInfo info;
    PortGuard port(cmd);
    if (!port.isOpen()) {
        info.outcome = ReadOutcome::PortFailed;
        return info;
    }
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, printer.model);
    if (cmd.ProtocolGeneration == 0) {
        info.outcome = ReadOutcome::NoAnswer;
        return info;
    }
    ReadPrinterInfo(cmd, printer, info);
    return info;
}

SerialWriteOutcome WriteSerialNumber(CommandLayer &cmd, const PrinterTraits &printer, const QString &serialNo)
{
    const QString text = serialNo.trimmed();
    if (text.isEmpty())
        return SerialWriteOutcome::NothingToWrite;
    PortGuard port(cmd);
    if (!port.isOpen())
        return SerialWriteOutcome::PortFailed;
    cmd.ProtocolGeneration = ProbeModelProtocol(cmd, printer.model);
    const int generation = cmd.ProtocolGeneration;
    if (generation == 0)
        return SerialWriteOutcome::NoAnswer;
    bool ok = false;
    if ((generation == 1 || printer.has(QStringLiteral("FTNNo_DO_unlock_para__01_IsY"))) &&
        cmd.ParamZone == 0)
        cmd.KeyDoAction(KindWord, ok, false, KeyAct::unlock_para);
    if (!printer.usesKeyParams(generation))
        cmd.SetValueExact(Key::serial_no, text);
    else
        cmd.SetKeyText(KindText, ok, KeyNo::SerialNo, text, KeyTextLength);
    if (generation == 1 || printer.has(QStringLiteral("FTNNo_DO_DO_save_param_zone__01_IsY")))
        cmd.KeyDoAction(KindWord, ok, false, KeyAct::save_param_zone);
    cmd.DoAction(Act::reset_printer);
    return SerialWriteOutcome::Written;
}
