#pragma once
// The program's functions registered with the command support library: its port
// calls run on the port the program holds (the process-wide command layer, Cmd()),
// and its communication reports become status records handed to whoever collects
// them. Each port function stores its transport result in Cmd().LastTransportResult.

#include "PrtCommandsApi.h"

#include <QString>

#include <array>
#include <functional>

/// A status record of the library's communication report (kind 2): during a
/// font-library transfer the first number is the channel and the second the kind.
struct CmdsStatusRecord {
    std::array<int, 4> numbers{};
    std::array<QString, 7> texts;
};

/// Receives every status record, on the thread that made the report. Set by the owner
/// of the status-record queue; without one records are dropped. An empty hook clears it.
using CmdsStatusHook = std::function<void(const CmdsStatusRecord &)>;
void SetCmdsStatusHook(CmdsStatusHook hook);

namespace CmdsCallbacks {

int32_t IsPortOpen();
bool OpenPort(int32_t *status);
bool ClosePort(int32_t *status);
bool WriteData(const uint8_t *bytes, int32_t count);
bool ReadData(uint8_t *buffer, int32_t capacity, int32_t *count);
int32_t CommunicationED(const uint8_t *buffer1, const int32_t *length1, int32_t reserved1, int32_t reserved2,
                        int32_t reserved3, int32_t reserved4, int32_t kind, const int32_t *number1,
                        const int32_t *number2, const int32_t *number3, const int32_t *number4,
                        const uint8_t *buffer2, const int32_t *length2, int32_t reserved5,
                        const uint8_t *buffer3, const int32_t *length3, int32_t reserved6,
                        const uint8_t *buffer4, const int32_t *length4, int32_t reserved7,
                        const uint8_t *buffer5, const int32_t *length5, int32_t reserved8,
                        const uint8_t *buffer6, const int32_t *length6, int32_t reserved9,
                        const uint8_t *buffer7, const int32_t *length7, int32_t reserved10);

} // namespace CmdsCallbacks
