/*
 * Turns one status record from the command support library's font-library transfer into a
 * FontLibRecordEffect, the set of window changes that record asks for. ReadFontLibRecord drops
 * records of other channels, then dispatches on the record's kind. A message is looked up as a
 * language key; packet, property and state records are parsed with RecordValue, which strips a
 * known name prefix from a text. Each helper fills only the fields its record names and leaves the
 * rest empty, so the caller can apply each effect field by field.
 */
#include "firmware/FontLibRecords.h"

namespace
{

enum RecordKind { Message = 1, Packets = 2, Property = 3, State = 4 };

QString byteProgress(const QString &done, const QString &total)
{
    // Integer division truncates: "2048" and "10240" give "2 KiB / 10 KiB". A text that is not a
    // number counts as 0.
    const auto kib = [](const QString &bytes) { return QString::number(bytes.toLongLong() / 1024); };
    return QStringLiteral("%1 KiB / %2 KiB").arg(kib(done), kib(total));
}

void readPackets(const CmdsStatusRecord &record, FontLibRecordEffect &effect)
{
    // The package index is shifted by one, so "CurrPkgIdx:4" puts the bar at 5. The label needs
    // both sizes; with either one missing it stays unset.
    if (const auto index = RecordValue(record.texts[2], QLatin1String("CurrPkgIdx:")))
        effect.barPosition = index->toInt() + 1;
    const auto total = RecordValue(record.texts[3], QLatin1String("TotalSize:"));
    const auto done = RecordValue(record.texts[4], QLatin1String("DownedSizeNum:"));
    if (total && done)
        effect.label = byteProgress(*done, *total);
}

void readProperty(const QString &text, FontLibRecordEffect &effect)
{
    // The names are tried in turn and only the first that matches applies. Only the value "1"
    // counts as visible; any other value hides.
    if (const auto value = RecordValue(text, QLatin1String("LblPInfo.Visible:")))
        effect.labelVisible = *value == QLatin1String("1");
    else if (const auto shown = RecordValue(text, QLatin1String("proA.Visible:")))
        effect.barVisible = *shown == QLatin1String("1");
    else if (const auto position = RecordValue(text, QLatin1String("proA.Position:")))
        effect.barPosition = position->toInt();
    else if (const auto maximum = RecordValue(text, QLatin1String("proA.Max:")))
        effect.barMaximum = maximum->toInt();
}

void readState(const CmdsStatusRecord &record, const FontLibTexts &texts, FontLibRecordEffect &effect)
{
    const QString &text = record.texts[1];
    const QLatin1String one("1");
    if (const auto open = RecordValue(text, QLatin1String("OpenPortState:"))) {
        effect.label = texts.text(*open == one ? "Lang_OpenPortSucc" : "Lang_OpenPortFail1");
    } else if (const auto result = RecordValue(text, QLatin1String("DownResState:"))) {
        effect.downloaded = *result == one;
        effect.label = *result == one ? texts.success() : texts.failure(true);
    } else if (const auto result2 = RecordValue(text, QLatin1String("DownResState_2:"))) {
        // Only a "1" sets the end text, with the seconds taken from the next text.
        // "Res_DownSeconds:12" gives the success text followed by "(12s)", and missing seconds
        // leave "(s)".
        const auto seconds = RecordValue(record.texts[2], QLatin1String("Res_DownSeconds:"));
        if (*result2 == one) {
            effect.endText =
                texts.success() + QLatin1Char('(') + seconds.value_or(QString()) + QLatin1String("s)");
            effect.label = effect.endText;
        }
    } else if (const auto finished = RecordValue(text, QLatin1String("ThdFinished:"))) {
        // Any value ends the run; the value itself is not looked at.
        effect.finished = true;
    } else if (const auto response = RecordValue(text, QLatin1String("DownPkgResponseState:"))) {
        if (*response == QLatin1String("0"))
            effect.label = texts.text("Lang_All_00210082_21");
    } else if (const auto reads = RecordValue(text, QLatin1String("DownPkgResponseReadTimeNum:"))) {
        effect.label = texts.text("Lang_All_00210082_24")
                           .replace(QLatin1String("{0}"), texts.text("Lang_Word_Prt"))
                           .replace(QLatin1String("{1}"), *reads);
    }
}

} // namespace

std::optional<QString> RecordValue(const QString &text, QLatin1String name)
{
    // Matching is case-sensitive and at the start only. "CurrPkgIdx:4" with "CurrPkgIdx:" gives
    // "4", and a text that is just the name gives an empty value, which still counts as a value.
    if (!text.startsWith(name))
        return std::nullopt;
    return text.mid(name.size());
}

FontLibRecordEffect ReadFontLibRecord(const CmdsStatusRecord &record, const FontLibTexts &texts)
{
    FontLibRecordEffect effect;
    // numbers[0] selects the channel and numbers[1] the record kind. An unknown kind falls through
    // to default and returns the empty effect.
    if (record.numbers[0] != FontLibChannel)
        return effect;
    switch (record.numbers[1]) {
    case Message: {
        // The library names its messages by language key; a plain text stays as it is.
        const QString looked = texts.lookup(record.texts[0]);
        effect.label = looked.isEmpty() ? record.texts[0] : looked;
        break;
    }
    case Packets:
        readPackets(record, effect);
        break;
    case Property:
        readProperty(record.texts[1], effect);
        break;
    case State:
        readState(record, texts, effect);
        break;
    default:
        break;
    }
    return effect;
}
