#pragma once
// Reading and setting the printer's real-time clock. Key-number printers keep a Unix
// time stamp, the others separate date and time fields; printers with
// "FTNNo_Rtc_SetIsY" keep those fields in UTC beside the computer's time-zone bias.
// Times go in and come out as moments; `zone` is the computer's, in which the window
// and the command line show them. Every write is read back before it counts.

#include "tools/ClockTime.h"
#include "tools/ToolSession.h"

/// How the printer keeps its clock.
struct ClockKeeping {
    bool stamp = false;       ///< a Unix time stamp (key-number printers)
    bool fieldsInUtc = false; ///< fields in UTC plus "time_zone" ("FTNNo_Rtc_SetIsY")
};
ClockKeeping ClockKeepingOf(const QString &model, int generation);

/// Reads the clock. Opens and closes the port; probes the frame family when unknown.
JobResult ReadPrinterClock(CommandLayer &cmd, const ToolPrinter &printer, const QTimeZone &zone,
                           QDateTime &moment);
/// Sets the clock to `moment` and reads it back; a key-number printer then restarts.
JobResult WritePrinterClock(CommandLayer &cmd, const ToolPrinter &printer, const QDateTime &moment,
                            const QTimeZone &zone);

/// What goes out for a moment: the time stamp, or the fields with their bias.
struct ClockWrite {
    qint64 stamp = 0;
    ClockFields fields;
    int bias = 0; ///< minutes; 0 when the fields are the computer's local time
};
ClockWrite ClockWriteOf(const ClockKeeping &keeping, const QDateTime &moment, const QTimeZone &zone);
