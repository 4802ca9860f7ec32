#pragma once
// The port setting texts handed to PortOpen, read into values. Pure functions: they
// look at the text only, never at a device, so a malformed setting is refused before
// any link is touched. Every form is case-insensitive and tolerates blanks around
// its parts.
//   "NET,a.b.c.d[,port]"                    port 9100 when left out
//   "COM[n][,baud][,parity][,bits][,stop][,flow]"
//                                           parts may be left out with their comma;
//                                           "COM" alone is COM1; baud may be written
//                                           BAUDRATE_n; parity n/o/e; flow n/c/x
//   "USB", "LPT1".."LPT4"

#include <QString>

#include <optional>

/// The leading word of a setting ("COM" for "COM1,9600"), upper-cased: the key of
/// the backend table. Empty when the text does not begin with a letter.
QString PortSettingPrefix(const QString &setting);

struct NetPortSetting {
    QString address; // dotted IPv4, normalised ("010.0.0.1" -> "10.0.0.1")
    quint16 port = 9100;
};
std::optional<NetPortSetting> ParseNetPortSetting(const QString &setting);

enum class SerialParity : char { None = 'n', Odd = 'o', Even = 'e' };
enum class SerialFlow : char { None = 'n', RtsCts = 'c', XonXoff = 'x' };

struct SerialPortSetting {
    int comNumber = 1;
    int baud = 9600;
    SerialParity parity = SerialParity::None;
    int dataBits = 8;
    int stopBits = 1;
    SerialFlow flow = SerialFlow::None;

    bool operator==(const SerialPortSetting &) const = default;
};
/// The baud rate is checked for shape (50 to 4000000) only; whether the serial driver
/// offers it is the serial backend's question.
std::optional<SerialPortSetting> ParseSerialPortSetting(const QString &setting);

/// "LPT1".."LPT4" -> 1..4.
std::optional<int> ParseLptPortSetting(const QString &setting);
bool IsUsbPortSetting(const QString &setting);
