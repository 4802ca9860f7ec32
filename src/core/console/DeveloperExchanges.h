#pragma once
// The exchanges of the developer windows (commands window, test window): named
// Wi-Fi keys read and written, the raw port test and the raw reads. Each runs on the
// printer thread and closes what it opened, on every path.

#include "protocol/CommandLayer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

/// One entry of the commands window's key list: the quoted key and its description.
struct StrKeyEntry {
    QByteArray key;
    QString description;
};

/// The nine Wi-Fi keys the commands window offers, in its order.
const QList<StrKeyEntry> &WifiStrKeys();
/// The quoted key of a description, nothing when no entry carries it.
std::optional<QByteArray> StrKeyOf(const QString &description);

/// The fixed setting of the test window's raw port test.
inline constexpr const char *OpenPortTestSetting = "USB,Port_#0002.Hub_#0001";
/// The message after a key was written.
inline constexpr const char *SendCmdFinished = "Send Cmd Finished!";

/// Opens the port, reads the value of `key`, closes the port quietly. Nothing when
/// the port did not open (its error box was shown).
std::optional<QString> ReadStrKey(CommandLayer &cmd, const QByteArray &key);

/// Opens the port, writes `value` to `key` exactly as typed when a key is given,
/// restarts the printer, closes the port quietly. False when the port did not open.
bool WriteStrKeyAndReset(CommandLayer &cmd, const std::optional<QByteArray> &key, const QString &value);

/// Opens the port, writes `value` to `key` as typed, closes the port quietly.
bool WriteStrKey(CommandLayer &cmd, const QByteArray &key, const QString &value);

/// Opens the fixed test setting directly at the transport and reads "version" (two
/// chunks for the key-number printers that answer it so). The port is closed again
/// whether or not anything came.
QString OpenPortTest(CommandLayer &cmd, bool twoChunks);

/// Opens the port, reads one chunk of up to 128 bytes, closes the port. Nothing when
/// the port did not open.
std::optional<QByteArray> ReadOneChunk(CommandLayer &cmd);

/// Opens the port, asks the printer to delete the label format `name`, waits a
/// second, reads one chunk of up to 128 bytes and closes the port.
std::optional<QByteArray> DeleteLabelAndRead(CommandLayer &cmd, const QString &name);
