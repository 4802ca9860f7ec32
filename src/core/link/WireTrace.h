#pragma once
// The wire trace: one logging category for everything the transport does, with hex
// dumps of the frames written to and read from the printer at debug level.
// Off below warnings by default; switch it on with
//   QT_LOGGING_RULES="vexel.wire.debug=true"

#include <QLoggingCategory>
#include <QString>

class WireSecretWatch;

Q_DECLARE_LOGGING_CATEGORY(lcWire)

/// Hex dump, 16 bytes a line: offset, the bytes in hex, and a printable column.
QString WireHexDump(const char *bytes, int count);

/// The transport's trace of one port: `watch` sees every frame (also while the trace is
/// off, so that it knows which replies answer a secret request) and decides what shows.
/// Both return the bytes as shown (empty for none); they may share the caller's buffer,
/// so use them before the buffer changes.
QByteArray TraceWrite(WireSecretWatch &watch, const char *bytes, int count);
QByteArray TraceRead(WireSecretWatch &watch, const char *bytes, int count);
