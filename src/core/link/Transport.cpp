// The seven transport calls over one printer object. The object holds the link
// configuration and, while a port is open, its backend. Calls come from one thread
// after another but never at once (the layers above see to that), so the object
// needs no lock of its own.

#include "link/Transport.h"

#include "link/FlightRecorder.h"
#include "link/TransportBackend.h"
#include "link/TransportConfig.h"
#include "link/WireSecrets.h"
#include "link/WireTrace.h"

#include <memory>

struct TransportPrinter {
    QString modelId;
    TransportConfig config;
    QString setting; // of the open port, for the log
    std::unique_ptr<TransportBackend> backend;
    WireSecretWatch secrets; // which replies answer a request for a secret
};

namespace {

int CloseBackend(TransportPrinter &printer)
{
    if (!printer.backend)
        return TransportOk;
    printer.backend->close();
    printer.backend.reset();
    qCDebug(lcWire).noquote() << "closed" << printer.setting;
    RecordPortEvent(printer.setting, QStringLiteral("closed"));
    FlushFlightRecorder();
    return TransportOk;
}

} // namespace

int PrinterCreator(TransportHandle *handle, const QString &modelId)
{
    if (handle == nullptr)
        return NoHandleResult;
    *handle = nullptr;
    if (modelId.trimmed().isEmpty())
        return CreateFailed;
    *handle = new TransportPrinter{modelId, CurrentTransportConfig(), QString(), nullptr, {}};
    return TransportOk;
}

int PortOpen(TransportHandle handle, const QString &setting)
{
    if (handle == nullptr)
        return NoHandleResult;
    if (handle->backend)
        return PortAlreadyOpen;
    // The configuration of the moment: a technician may repoint a device between opens.
    handle->config = CurrentTransportConfig();
    std::unique_ptr<TransportBackend> backend = CreateTransportBackend(setting, handle->config);
    if (!backend) {
        qCWarning(lcWire) << "bad port setting" << setting;
        return BadPortSetting;
    }
    const int result = backend->open();
    if (result != TransportOk) {
        RecordPortEvent(setting, QStringLiteral("open failed (%1)").arg(result));
        return result;
    }
    handle->backend = std::move(backend);
    handle->setting = setting;
    RecordPortEvent(setting, QStringLiteral("opened"));
    return TransportOk;
}

/// Closing a closed port succeeds: closed is what the caller wants.
int PortClose(TransportHandle handle)
{
    if (handle == nullptr)
        return NoHandleResult;
    return CloseBackend(*handle);
}

int WriteData(TransportHandle handle, const char *bytes, int count)
{
    if (handle == nullptr)
        return NoHandleResult;
    if (!handle->backend)
        return PortNotOpen;
    if (count < 0 || (bytes == nullptr && count > 0))
        return WriteFailed;
    if (const QByteArray shown = TraceWrite(handle->secrets, bytes, count); !shown.isEmpty())
        RecordFrame(handle->setting, FrameDirection::Written, shown);
    const int result = handle->backend->write(bytes, count);
    if (result != TransportOk)
        RecordPortEvent(handle->setting, QStringLiteral("write failed (%1)").arg(result));
    return result;
}

namespace
{
/// Every read of a port: the argument checks, the backend's read (`read`), then the
/// trace, which stars the reply to a request for a secret.
template <typename BackendRead>
int CheckedRead(TransportHandle handle, char *buffer, int capacity, int *count, BackendRead read)
{
    if (count != nullptr)
        *count = 0;
    if (handle == nullptr)
        return NoHandleResult;
    if (count == nullptr || (buffer == nullptr && capacity > 0))
        return ReadFailed;
    if (!handle->backend)
        return PortNotOpen;
    const int result = read(*handle->backend);
    const QByteArray shown = TraceRead(handle->secrets, buffer, *count);
    if (!shown.isEmpty())
        RecordFrame(handle->setting, FrameDirection::Read, shown);
    // A read that timed out is the printer staying silent, already told by the silence.
    if (result != TransportOk && result != ReadTimedOut)
        RecordPortEvent(handle->setting, QStringLiteral("read failed (%1)").arg(result));
    return result;
}
} // namespace

int ReadData(TransportHandle handle, char *buffer, int capacity, int *count)
{
    return CheckedRead(handle, buffer, capacity, count,
                       [&](TransportBackend &link) { return link.read(buffer, capacity, count); });
}

int ReadDataWithin(TransportHandle handle, char *buffer, int capacity, int *count, int firstByteMs)
{
    return CheckedRead(handle, buffer, capacity, count, [&](TransportBackend &link) {
        return link.readWithin(buffer, capacity, count, qMax(firstByteMs, 0));
    });
}

namespace
{
TransportConfig ConfigOf(TransportHandle handle)
{
    return handle && handle->backend ? handle->config : CurrentTransportConfig();
}
} // namespace

int ReadTimeoutMs(TransportHandle handle)
{
    return qMax(ConfigOf(handle).readTimeoutMs, 0);
}

int QuietGapMs(TransportHandle handle)
{
    return qMax(ConfigOf(handle).quietGapMs, 0);
}

int ReadDataEOF(TransportHandle handle, char *buffer, int zero1, int capacity, quint8 zero2, quint8 zero3,
                int *count)
{
    Q_UNUSED(zero1)
    Q_UNUSED(zero2)
    Q_UNUSED(zero3)
    return ReadData(handle, buffer, capacity, count);
}

int PrinterDestroy(TransportHandle *handle)
{
    if (handle == nullptr || *handle == nullptr)
        return NoHandleResult;
    CloseBackend(**handle);
    delete *handle;
    *handle = nullptr;
    return TransportOk;
}

QString OpenPortSetting(TransportHandle handle)
{
    return handle && handle->backend ? handle->setting : QString();
}

void CloseIfOpenedOtherwise(TransportHandle handle, const QString &setting)
{
    const QString open = OpenPortSetting(handle);
    if (!open.isEmpty() && open != setting)
        CloseBackend(*handle);
}
