#pragma once
// The transport: every byte exchanged with a printer passes through these seven
// calls. They keep the contract of the printer maker's transport library they stand
// in for (results, argument order, one opaque handle); behind them sit our own
// backends, chosen by the port setting text (see TransportBackend.h).

#include <QString>
#include <QtGlobal>

struct TransportPrinter;
/// One opaque printer handle per process, null until PrinterCreator succeeds.
using TransportHandle = TransportPrinter *;

/// Model identifier handed to PrinterCreator at start-up.
inline constexpr const char *TransportModelId = "VexelThermal";

/// Transport results. 0 is success; the command layer also takes PortAlreadyOpen as
/// success when it opens for key-number frames. The others are failures of our own.
enum TransportResult : int {
    TransportOk = 0,
    PortAlreadyOpen = 5,
    NoHandleResult = -6,
    BadPortSetting = -1,
    PortOpenFailed = -2,
    PortNotOpen = -3,
    WriteFailed = -4,
    ReadFailed = -5,      // the line broke (peer closed, device gone)
    ReadTimedOut = -7,    // nothing arrived within the read time-out
    CreateFailed = -8,
};

/// Creates the printer object. `*handle` is set to null first. 0: handle valid.
int PrinterCreator(TransportHandle *handle, const QString &modelId);
/// Opens the port named by `setting` ("USB", "COM1,9600,n,8,1,n", "LPT1", "NET,a.b.c.d,port").
/// A null handle gives NoHandleResult; a port already open gives PortAlreadyOpen.
int PortOpen(TransportHandle handle, const QString &setting);
int PortClose(TransportHandle handle);
/// 0 when the whole buffer was accepted; there is no partial count.
int WriteData(TransportHandle handle, const char *bytes, int count);
/// Reads one reply chunk: returns as soon as `capacity` bytes are in, or when bytes
/// have arrived and the line has gone quiet for the quiet gap; with nothing arriving
/// it gives ReadTimedOut after the read time-out. `*count` = bytes placed.
int ReadData(TransportHandle handle, char *buffer, int capacity, int *count);
/// As ReadData; the zero arguments are kept for the contract's shape and ignored.
int ReadDataEOF(TransportHandle handle, char *buffer, int zero1, int capacity, quint8 zero2,
                quint8 zero3, int *count);
/// Frees the printer object; `*handle` becomes null.
int PrinterDestroy(TransportHandle *handle);

/// Beyond the seven calls: ReadData that waits `firstByteMs` for the first byte instead
/// of the read time-out (0: only what is already on the line, after the quiet gap).
int ReadDataWithin(TransportHandle handle, char *buffer, int capacity, int *count, int firstByteMs);
/// The read time-out and the quiet gap the handle reads with (the configuration of the
/// moment while no port is open, or without a handle).
int ReadTimeoutMs(TransportHandle handle);
int QuietGapMs(TransportHandle handle);

/// Beyond the seven calls: the setting the handle's port was opened with, empty while
/// it is closed (or without a handle).
QString OpenPortSetting(TransportHandle handle);
/// Closes a port left open under another setting than `setting`, so that the next
/// PortOpen connects as asked instead of answering PortAlreadyOpen for the old link.
void CloseIfOpenedOtherwise(TransportHandle handle, const QString &setting);
