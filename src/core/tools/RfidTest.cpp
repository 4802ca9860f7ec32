/*
 * Holds the RFID encoder's setting table, plus the checks and commands that the RFID page and the
 * command line use. The value and length checks run before any ToolSession opens, so a refused
 * input never reaches the port. Reads drain pending input first, so a leftover reply is not taken
 * as the answer. A setting is written and then read back and compared as a number. A tag read
 * writes a command to "rfid_wr", waits, then reads what the encoder sends.
 */
#include "tools/RfidTest.h"

#include "protocol/Vocabulary.h"

namespace {

/// The encoder answers a tag read only after it has talked to the tag.
constexpr int TagReadWaitMs = 1000;
// The size of the buffer the tag reply is read into.
constexpr int TagReplyCapacity = 256;

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    // The text is trimmed, so " 12 " passes while "12a" or an empty text gives nullopt.
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

const QList<RfidSetting> &RfidSettings()
{
    // The table is static, so the pointers FindRfidSetting hands out stay valid while the program
    // runs.
    static const QList<RfidSetting> settings = {
        {"read-power", DevKey::rfid_read_power, 0, 27},
        {"write-power", DevKey::rfid_write_power, 0, 27},
        {"offset", DevKey::rfid_pos_offset, -80, 80},
    };
    return settings;
}

const RfidSetting *FindRfidSetting(const QString &name)
{
    for (const RfidSetting &s : RfidSettings()) {
        // The match is exact and case-sensitive against the command-line word.
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

QString RfidValueFault(const RfidSetting &setting, const QString &text)
{
    const std::optional<int> n = wholeNumber(text);
    if (n && *n >= setting.low && *n <= setting.high)
        return {};
    return ToolMessage(QStringLiteral("Lang_All_00210216_19"),
                       {QString::number(setting.low), QString::number(setting.high)});
}

QString RfidReadLengthFault(const QString &text)
{
    const std::optional<int> n = wholeNumber(text);
    // Example: 8 passes; 7 fails because it is odd, and 14 fails because it is above the high end.
    if (n && *n >= RfidReadLengthLow && *n <= RfidReadLengthHigh && *n % 2 == 0)
        return {};
    return ToolMessage(QStringLiteral("Lang_All_00210216_20"),
                       {QString::number(RfidReadLengthLow), QString::number(RfidReadLengthHigh)});
}

QString RfidReadCommand(int length, int area)
{
    // Area 0 and every other area each pick one of two fixed prefixes, and the length is added
    // after it; length 8 in area 0 gives "r,h,2,1,8".
    return (area == 0 ? QStringLiteral("r,h,2,1,") : QStringLiteral("r,h,0,2,")) + QString::number(length);
}

QString RfidInputLength(const QString &tagText)
{
    // Example: "A1B2C3" gives "3"; "A1B" has an odd length and gives an empty text.
    return tagText.size() % 2 == 0 ? QString::number(tagText.size() / 2) : QString();
}

JobResult ReadRfidValue(CommandLayer &cmd, const RfidSetting &setting, QString &value)
{
    ToolSession session(cmd);
    if (session.fault())
        return session.fault();
    cmd.DrainInput();
    value = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(setting.key));
    // An empty reply counts as a read failure, not as an empty value.
    return value.isEmpty() ? JobResult{ReadFailure(cmd)} : JobResult{};
}

JobResult WriteRfidValue(CommandLayer &cmd, const RfidSetting &setting, const QString &text)
{
    if (const QString fault = RfidValueFault(setting, text); !fault.isEmpty())
        return PrinterError{fault};
    // RfidValueFault has already accepted the text, so wholeNumber has a value here. Sending the
    // parsed number drops spaces and leading zeros, so " 007" goes as "7".
    const QString sent = QString::number(*wholeNumber(text));
    ToolSession session(cmd);
    if (session.fault())
        return session.fault();
    if (cmd.SetValue(setting.key, sent) != 0)
        return WriteFailure(cmd);
    const QString read = CommandLayer::WithoutLineEnd(cmd.GetValueOnce(setting.key));
    if (read.isEmpty())
        return ReadFailure(cmd);
    // Values are compared as numbers, so a read-back of "07" or " 7" matches a sent "7".
    return wholeNumber(read) == wholeNumber(sent) ? JobResult{} : JobResult{NotKept(setting.key)};
}

JobResult ReadRfidTag(CommandLayer &cmd, int length, int area, QString &tag)
{
    tag.clear();
    // The length goes through the same text check as the input box, so both paths refuse the same
    // values.
    if (const QString fault = RfidReadLengthFault(QString::number(length)); !fault.isEmpty())
        return PrinterError{fault};
    ToolSession session(cmd);
    if (session.fault())
        return session.fault();
    cmd.DrainInput();
    if (cmd.SetValue(DevKey::rfid_wr, RfidReadCommand(length, area)) != 0)
        return WriteFailure(cmd);
    // The encoder answers only after it has talked to the tag, so the read waits first.
    cmd.Sleep(TagReadWaitMs);
    QByteArray reply(TagReplyCapacity, '\0');
    int count = 0;
    // A reply with no bytes counts as a failed read.
    if (cmd.ReadEOF(reply.data(), TagReplyCapacity, count) != TransportOk || count <= 0)
        return ReadFailure(cmd);
    tag = CommandLayer::WithoutLineEnd(CommandLayer::ReplyText(reply.constData(), count));
    return {};
}

JobResult CalibrateRfid(CommandLayer &cmd)
{
    ToolSession session(cmd);
    if (session.fault())
        return session.fault();
    return cmd.DoAction(DevKey::rfid_calibrate) == 0 ? JobResult{} : JobResult{WriteFailure(cmd)};
}
