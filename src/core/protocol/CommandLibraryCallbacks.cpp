/*
 * Supplies the I/O and report callbacks of a command library and routes each one to the
 * process-wide command layer from Cmd(). Port open and close keep PortIsOpen in step, while reads
 * and writes go straight to the transport. Each of them records the transport's code in
 * LastTransportResult. CommunicationED turns a status report's numbers and buffers into a
 * CmdsStatusRecord and hands it to the hook set by SetCmdsStatusHook, which a mutex guards. The
 * static_asserts tie each callback to the library's function-pointer type, so a signature mismatch
 * fails to compile.
 */
#include "protocol/CommandLibraryCallbacks.h"

#include "protocol/CommandLayer.h"

#include <mutex>
#include <type_traits>

static_assert(std::is_same_v<decltype(&CmdsCallbacks::IsPortOpen), CmdsIoIsPortOpenFn>);
static_assert(std::is_same_v<decltype(&CmdsCallbacks::OpenPort), CmdsIoOpenPortFn>);
static_assert(std::is_same_v<decltype(&CmdsCallbacks::ClosePort), CmdsIoClosePortFn>);
static_assert(std::is_same_v<decltype(&CmdsCallbacks::WriteData), CmdsIoWriteDataFn>);
static_assert(std::is_same_v<decltype(&CmdsCallbacks::ReadData), CmdsIoReadDataFn>);
static_assert(std::is_same_v<decltype(&CmdsCallbacks::CommunicationED), CmdsCommunicationEDFn>);

namespace {

// The mutex guards only statusHook; the hook itself runs outside the lock.
std::mutex hookMutex;
CmdsStatusHook statusHook;

/// The status word may be asked for without a place to put it.
void Answer(int32_t *status, int32_t value)
{
    if (status)
        *status = value;
}

/// An 8-bit report buffer as text: Latin-1, up to its length or its first zero byte.
QString ReportText(const uint8_t *buffer, const int32_t *length)
{
    if (!buffer || !length || *length <= 0)
        return QString();
    const auto *bytes = reinterpret_cast<const char *>(buffer);
    // qstrnlen stops at the first zero within the length, so a length of 8 over "ab" followed by
    // zeros gives "ab".
    return QString::fromLatin1(bytes, qstrnlen(bytes, uint(*length)));
}

int NumberAt(const int32_t *number)
{
    return number ? *number : 0;
}

void HandOver(const CmdsStatusRecord &record)
{
    // The hook is copied under the lock and called after release, so a hook that calls
    // SetCmdsStatusHook does not deadlock, and a replacement leaves a running call alone.
    CmdsStatusHook hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = statusHook;
    }
    if (hook)
        hook(record);
}

} // namespace

void SetCmdsStatusHook(CmdsStatusHook hook)
{
    const std::lock_guard lock(hookMutex);
    statusHook = std::move(hook);
}

namespace CmdsCallbacks {

int32_t IsPortOpen()
{
    return Cmd().PortIsOpen ? 1 : 0;
}

bool OpenPort(int32_t *status)
{
    CommandLayer &cmd = Cmd();
    // Opening a port that is already open reports success as CmdsPortAlreadyThere without touching
    // the transport or LastTransportResult.
    if (cmd.PortIsOpen) {
        Answer(status, CmdsPortAlreadyThere);
        return true;
    }
    cmd.LastTransportResult = PortOpen(cmd.Handle, cmd.CurrentPortSetting);
    const bool ok = cmd.LastTransportResult == TransportOk;
    // PortIsOpen changes only on TransportOk; a failed open leaves it false and keeps the
    // transport's code for the caller.
    if (ok)
        cmd.PortIsOpen = true;
    Answer(status, ok ? CmdsPortDone : CmdsPortFailed);
    return ok;
}

bool ClosePort(int32_t *status)
{
    CommandLayer &cmd = Cmd();
    // Closing a port that is already closed likewise succeeds without calling the transport.
    if (!cmd.PortIsOpen) {
        Answer(status, CmdsPortAlreadyThere);
        return true;
    }
    cmd.LastTransportResult = PortClose(cmd.Handle);
    const bool ok = cmd.LastTransportResult == TransportOk;
    if (ok)
        cmd.PortIsOpen = false;
    Answer(status, ok ? CmdsPortDone : CmdsPortFailed);
    return ok;
}

bool WriteData(const uint8_t *bytes, int32_t count)
{
    CommandLayer &cmd = Cmd();
    cmd.LastTransportResult = ::WriteData(cmd.Handle, reinterpret_cast<const char *>(bytes), count);
    return cmd.LastTransportResult == TransportOk;
}

bool ReadData(uint8_t *buffer, int32_t capacity, int32_t *count)
{
    CommandLayer &cmd = Cmd();
    int got = 0;
    // count gets the byte count even when the read fails, and a null count is allowed.
    cmd.LastTransportResult = ::ReadData(cmd.Handle, reinterpret_cast<char *>(buffer), capacity, &got);
    if (count)
        *count = got;
    return cmd.LastTransportResult == TransportOk;
}

int32_t CommunicationED(const uint8_t *buffer1, const int32_t *length1, int32_t, int32_t, int32_t, int32_t,
                        int32_t kind, const int32_t *number1, const int32_t *number2, const int32_t *number3,
                        const int32_t *number4, const uint8_t *buffer2, const int32_t *length2, int32_t,
                        const uint8_t *buffer3, const int32_t *length3, int32_t, const uint8_t *buffer4,
                        const int32_t *length4, int32_t, const uint8_t *buffer5, const int32_t *length5,
                        int32_t, const uint8_t *buffer6, const int32_t *length6, int32_t,
                        const uint8_t *buffer7, const int32_t *length7, int32_t)
{
    // Only status-record reports are handled; every kind returns 0, and the unnamed parameters are
    // not read.
    if (kind != CmdsReportStatusRecord)
        return 0;
    CmdsStatusRecord record;
    // Missing numbers read as 0 and missing buffers as empty texts, so the record always has four
    // numbers and seven texts.
    record.numbers = {NumberAt(number1), NumberAt(number2), NumberAt(number3), NumberAt(number4)};
    record.texts = {ReportText(buffer1, length1), ReportText(buffer2, length2), ReportText(buffer3, length3),
                    ReportText(buffer4, length4), ReportText(buffer5, length5), ReportText(buffer6, length6),
                    ReportText(buffer7, length7)};
    HandOver(record);
    return 0;
}

} // namespace CmdsCallbacks
