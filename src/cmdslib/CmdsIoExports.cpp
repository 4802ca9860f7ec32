// Entry points of the command support library for the program's port: the program
// registers its own port functions, and the library's port calls go through them so
// that its printer traffic uses the very port the program holds.
#include "CmdsExport.h"
#include "CmdsState.h"

#include <string>

using cmds::LibraryState;

namespace {

// Every registration and port call goes to the single LibraryState's function table.
cmds::Registrations &Io()
{
    return LibraryState::instance().io;
}

void TracePort(const char *what, bool ok, int32_t status)
{
    // Writes lines such as "open ok, status 1" to the debug log.
    LibraryState::instance().trace(std::string(what) + (ok ? " ok" : " failed") + ", status " +
                                   std::to_string(status));
}

} // namespace

// ---- registration --------------------------------------------------------------------

CMDS_EXPORT void Cmds_RegCommunicationED(CmdsCommunicationEDFn report)
{
    // Each registration atomically replaces the previous function; null withdraws it.
    Io().report = report;
}

CMDS_EXPORT void Cmds_RegIoIsPortOpen(CmdsIoIsPortOpenFn function)
{
    Io().isPortOpen = function;
}

CMDS_EXPORT void Cmds_RegIoOpenPort(CmdsIoOpenPortFn function)
{
    Io().openPort = function;
}

CMDS_EXPORT void Cmds_RegIoClosePort(CmdsIoClosePortFn function)
{
    Io().closePort = function;
}

CMDS_EXPORT void Cmds_RegIoWriteData(CmdsIoWriteDataFn function)
{
    Io().writeData = function;
}

CMDS_EXPORT void Cmds_RegIoReadData(CmdsIoReadDataFn function)
{
    Io().readData = function;
}

// ---- port calls ----------------------------------------------------------------------

CMDS_EXPORT int32_t Cmds_IsPortOpen(void)
{
    // Answers 0 when nothing is registered.
    const CmdsIoIsPortOpenFn isPortOpen = Io().isPortOpen;
    return isPortOpen ? isPortOpen() : 0;
}

CMDS_EXPORT bool Cmds_OpenPort(int32_t *status)
{
    // The status starts as CmdsPortNothingRegistered, so a caller sees that value when no function
    // is registered; the status is passed on even when the function fails.
    int32_t local = CmdsPortNothingRegistered;
    // Loaded once into a local, so a concurrent re-registration cannot swap the function between
    // the null check and the call.
    const CmdsIoOpenPortFn openPort = Io().openPort;
    const bool ok = openPort && openPort(&local);
    if (status)
        *status = local;
    TracePort("open", ok, local);
    return ok;
}

CMDS_EXPORT bool Cmds_ClosePort(int32_t *status)
{
    int32_t local = CmdsPortNothingRegistered;
    const CmdsIoClosePortFn closePort = Io().closePort;
    const bool ok = closePort && closePort(&local);
    if (status)
        *status = local;
    TracePort("close", ok, local);
    return ok;
}

CMDS_EXPORT bool Cmds_WriteData(const uint8_t *bytes, int32_t count)
{
    const CmdsIoWriteDataFn writeData = Io().writeData;
    // A negative count, or a null buffer with a positive count, is rejected before the program's
    // function is called; a zero count with a null buffer is passed on.
    if (!writeData || count < 0 || (!bytes && count > 0))
        return false;
    return writeData(bytes, count);
}

CMDS_EXPORT bool Cmds_ReadData(uint8_t *buffer, int32_t capacity, int32_t *count)
{
    int32_t local = 0;
    const CmdsIoReadDataFn readData = Io().readData;
    // Needs a buffer and a positive capacity; on failure the count handed back is 0, whatever the
    // function wrote.
    const bool ok = readData && buffer && capacity > 0 && readData(buffer, capacity, &local);
    if (count)
        *count = ok ? local : 0;
    return ok;
}

CMDS_CHECK_SIGNATURE(Cmds_RegCommunicationED);
CMDS_CHECK_SIGNATURE(Cmds_RegIoIsPortOpen);
CMDS_CHECK_SIGNATURE(Cmds_RegIoOpenPort);
CMDS_CHECK_SIGNATURE(Cmds_RegIoClosePort);
CMDS_CHECK_SIGNATURE(Cmds_RegIoWriteData);
CMDS_CHECK_SIGNATURE(Cmds_RegIoReadData);
CMDS_CHECK_SIGNATURE(Cmds_IsPortOpen);
CMDS_CHECK_SIGNATURE(Cmds_OpenPort);
CMDS_CHECK_SIGNATURE(Cmds_ClosePort);
CMDS_CHECK_SIGNATURE(Cmds_WriteData);
CMDS_CHECK_SIGNATURE(Cmds_ReadData);
