#include "link/PortSetting.h"

#include <QStringList>

namespace {

constexpr int MinBaud = 50;
constexpr int MaxBaud = 4000000;
constexpr int MaxComNumber = 256;

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

/// Comma-separated parts with the blanks around each removed.
QStringList SplitParts(const QString &setting)
{
    QStringList parts = setting.trimmed().split(QLatin1Char(','));
    for (QString &part : parts)
        part = part.trimmed();
    return parts;
}

/// A decimal number of ASCII digits only: QString::toInt would also take "+5", " 5"
/// and "٥", none of which a setting dialog ever writes.
std::optional<int> ParseDigits(QStringView text, int maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool StartsWithWord(QStringView text, QLatin1String word)
{
    return text.startsWith(word, Qt::CaseInsensitive);
}

std::optional<QString> ParseIpv4(const QString &text)
{
    const QStringList octets = text.split(QLatin1Char('.'));
    if (octets.size() != 4)
        return std::nullopt;
    QStringList normalised;
    for (const QString &octet : octets) {
        const auto value = ParseDigits(octet, 3);
        if (!value || *value > 255)
            return std::nullopt;
        normalised << QString::number(*value);
    }
    return normalised.join(QLatin1Char('.'));
}

// ---- serial parts --------------------------------------------------------------------
// The parts after "COMn" come in a fixed order, each of them optional. A part is
// recognised by its shape (a rate is 50 or more, data bits 5..8, stop bits 1..2, a
// parity or flow letter) and must come after the parts already seen. "n" is parity
// while the parity place is still open, else it is the flow letter.

enum SerialSlot { BaudSlot, ParitySlot, DataBitsSlot, StopBitsSlot, FlowSlot };

struct SerialPart {
    SerialSlot slot;
    int value;
};

std::optional<SerialPart> ClassifyNumber(int value)
{
    if (value >= MinBaud && value <= MaxBaud)
        return SerialPart{BaudSlot, value};
    if (value >= 5 && value <= 8)
        return SerialPart{DataBitsSlot, value};
    if (value == 1 || value == 2)
        return SerialPart{StopBitsSlot, value};
    return std::nullopt;
}

std::optional<SerialPart> ClassifyLetter(QChar letter, int firstOpenSlot)
{
    switch (letter.toLower().unicode()) {
    case u'o':
    case u'e':
        return SerialPart{ParitySlot, letter.toLower().unicode()};
    case u'c':
    case u'x':
        return SerialPart{FlowSlot, letter.toLower().unicode()};
    case u'n':
        return SerialPart{firstOpenSlot <= ParitySlot ? ParitySlot : FlowSlot, u'n'};
    default:
        return std::nullopt;
    }
}

std::optional<SerialPart> ClassifySerialPart(const QString &part, int firstOpenSlot)
{
    static const QLatin1String baudWord("BAUDRATE_");
    if (StartsWithWord(part, baudWord)) {
        const auto rate = ParseDigits(QStringView(part).mid(baudWord.size()), 7);
        if (!rate || *rate < MinBaud || *rate > MaxBaud)
            return std::nullopt;
        return SerialPart{BaudSlot, *rate};
    }
    if (part.size() == 1 && IsAsciiLetter(part.front()))
        return ClassifyLetter(part.front(), firstOpenSlot);
    if (const auto number = ParseDigits(part, 7))
        return ClassifyNumber(*number);
    return std::nullopt;
}

void StoreSerialPart(SerialPortSetting &setting, const SerialPart &part)
{
    switch (part.slot) {
    case BaudSlot: setting.baud = part.value; break;
    case ParitySlot: setting.parity = static_cast<SerialParity>(part.value); break;
    case DataBitsSlot: setting.dataBits = part.value; break;
    case StopBitsSlot: setting.stopBits = part.value; break;
    case FlowSlot: setting.flow = static_cast<SerialFlow>(part.value); break;
    }
}

/// "COM" is COM1; "COMn" is n.
std::optional<int> ParseComName(const QString &name)
{
    if (!StartsWithWord(name, QLatin1String("COM")))
        return std::nullopt;
    const QStringView digits = QStringView(name).mid(3);
    if (digits.isEmpty())
        return 1;
    const auto number = ParseDigits(digits, 3);
    if (!number || *number < 1 || *number > MaxComNumber)
        return std::nullopt;
    return number;
}

} // namespace

QString PortSettingPrefix(const QString &setting)
{
    const QString text = setting.trimmed();
    qsizetype length = 0;
    while (length < text.size() && IsAsciiLetter(text.at(length)))
        ++length;
    return text.left(length).toUpper();
}

std::optional<NetPortSetting> ParseNetPortSetting(const QString &setting)
{
    const QStringList parts = SplitParts(setting);
    if (parts.size() < 2 || parts.size() > 3 || parts[0].compare(QLatin1String("NET"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const auto address = ParseIpv4(parts[1]);
    if (!address)
        return std::nullopt;
    NetPortSetting result{*address, 9100};
    // An emptied port field leaves "NET,a.b.c.d,": the printer's raw port is meant.
    if (parts.size() == 3 && !parts[2].isEmpty()) {
        const auto port = ParseDigits(parts[2], 5);
        if (!port || *port < 1 || *port > 65535)
            return std::nullopt;
        result.port = static_cast<quint16>(*port);
    }
    return result;
}

std::optional<SerialPortSetting> ParseSerialPortSetting(const QString &setting)
{
    const QStringList parts = SplitParts(setting);
    const auto comNumber = ParseComName(parts.front());
    if (!comNumber)
        return std::nullopt;
    SerialPortSetting result;
    result.comNumber = *comNumber;
    int firstOpenSlot = BaudSlot;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue; // a part left out but its comma kept
        const auto part = ClassifySerialPart(parts[i], firstOpenSlot);
        if (!part || part->slot < firstOpenSlot)
            return std::nullopt; // unknown, repeated or out of order
        StoreSerialPart(result, *part);
        firstOpenSlot = part->slot + 1;
    }
    return result;
}

std::optional<int> ParseLptPortSetting(const QString &setting)
{
    const QString text = setting.trimmed();
    if (text.size() != 4 || !StartsWithWord(text, QLatin1String("LPT")))
        return std::nullopt;
    const auto number = ParseDigits(QStringView(text).mid(3), 1);
    if (!number || *number < 1 || *number > 4)
        return std::nullopt;
    return number;
}

bool IsUsbPortSetting(const QString &setting)
{
    return setting.trimmed().compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0;
}
