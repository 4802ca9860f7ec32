#pragma once
// The RFID encoder of RFID printers: a tag read through "rfid_wr", the read power,
// write power and position offset with their ranges, and the calibration. Inputs are
// judged whole before anything is sent; a set value is read back before it counts.

#include "tools/ToolSession.h"

#include <QList>

/// One encoder setting the RFID page reads and sets.
struct RfidSetting {
    const char *name; ///< the command line's word ("read-power")
    QByteArray key;   ///< quoted, as sent
    int low;
    int high;
};
const QList<RfidSetting> &RfidSettings();
const RfidSetting *FindRfidSetting(const QString &name);

/// The message for a value outside the setting's range ("Lang_All_00210216_19" with
/// both ends); empty when the trimmed text is a whole number inside it.
QString RfidValueFault(const RfidSetting &setting, const QString &text);

inline constexpr int RfidReadLengthLow = 2;
inline constexpr int RfidReadLengthHigh = 12;
/// The message for a read length that is not an even number from 2 to 12; empty when fine.
QString RfidReadLengthFault(const QString &text);
/// The "rfid_wr" value that reads `length` from the chosen tag area (0: the first entry
/// of the area box).
QString RfidReadCommand(int length, int area);
/// Bytes in the hexadecimal tag text (two digits a byte); empty for an odd length.
QString RfidInputLength(const QString &tagText);

JobResult ReadRfidValue(CommandLayer &cmd, const RfidSetting &setting, QString &value);
/// Refuses (nothing sent) a value outside the range; reads the value back.
JobResult WriteRfidValue(CommandLayer &cmd, const RfidSetting &setting, const QString &text);
/// The tag's data as the encoder reports it; the encoder takes a second to answer.
JobResult ReadRfidTag(CommandLayer &cmd, int length, int area, QString &tag);
JobResult CalibrateRfid(CommandLayer &cmd);
