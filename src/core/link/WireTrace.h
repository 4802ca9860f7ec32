#pragma once
// The wire trace: one logging category for everything the transport does, with hex
// dumps of the frames written to and read from the printer at debug level.
// Off below warnings by default; switch it on with
//   QT_LOGGING_RULES="vexel.wire.debug=true"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcWire)

/// Hex dump, 16 bytes a line: offset, the bytes in hex, and a printable column.
QString WireHexDump(const char *bytes, int count);

/// Logs `count` bytes under a heading ("write", "read") when wire debug is on.
void TraceWireFrame(const char *direction, const char *bytes, int count);
