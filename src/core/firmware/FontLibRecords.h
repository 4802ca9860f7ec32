#pragma once
// What a status record of the command support library's font-library transfer means
// for the window: records of channel 1 move the bar, change the label and end the run.
// Kinds 2 to 4 carry "Name:value" texts; the value is the text with the name removed.

#include "firmware/FontLibTexts.h"

#include "protocol/CommandLibraryCallbacks.h"

#include <optional>

inline constexpr int FontLibChannel = 1;

struct FontLibRecordEffect {
    std::optional<QString> label;
    std::optional<int> barPosition;
    std::optional<int> barMaximum;
    std::optional<bool> labelVisible;
    std::optional<bool> barVisible;
    /// The run's outcome ("DownResState"): true when the printer took the whole library.
    std::optional<bool> downloaded;
    /// The text to show in the end box ("DownResState_2" with the seconds).
    std::optional<QString> endText;
    /// The library's transfer has ended and given the port back ("ThdFinished").
    bool finished = false;
};

/// The value of `text` when it begins with `name` ("CurrPkgIdx:"), else nothing.
std::optional<QString> RecordValue(const QString &text, QLatin1String name);

/// The effect of one record; an empty effect for another channel or an unknown record.
FontLibRecordEffect ReadFontLibRecord(const CmdsStatusRecord &record, const FontLibTexts &texts);
