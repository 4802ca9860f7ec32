/*
 * Holds the notes shown beside parameter fields in a static table and turns each one into display
 * text for the current language and length unit. Length notes follow the unit setting; range notes
 * fill a shared "from–to" text with the entry's bounds.
 */
#include "params/ParamNotes.h"

#include "lang/LangFile.h"

#include <iterator>

namespace
{
// "txtDColumnOffse" and "txtDRowOffset" each have two notes, a bracketed range and a unit, so
// lookups by control must expect more than one match. LengthUnit entries leave min and max at 0.
constexpr ParamNote Notes[] = {
    {"txtMaxiMumLen", "lblmm1", ParamNote::LengthUnit},
    {"txtTearOff", "lblTearOffRangeTip", ParamNote::Range, -120, 120},
    {"txtl2Density", "lbl2DensityRangeTip", ParamNote::Range, 1, 5},
    {"txt2BuzzerVolume", "lbl2BuzzerVolumeRangeTip", ParamNote::Range, 0, 3},
    {"txt2HorizontalOffset", "lbl2HorizontalOffsetRangeTip", ParamNote::DotRange, -10, 10},
    {"txt2VerticalOffset", "lbl2VerticalOffsetRangeTip", ParamNote::DotRange, -18, 18},
    {"txtZPrintWidth", "lblmm5", ParamNote::LengthUnit},
    {"txtZLabelTop", "lblZLabelTopRangeTip", ParamNote::Range, -120, 120},
    {"txtZLeftPosition", "lblZLeftPositionRangeTip", ParamNote::Range, -9999, 9999},
    {"txtDLabelWidth", "lblmm2", ParamNote::LengthUnit},
    {"txtDColumnOffse", "lblDColumnOffsetRangeTip", ParamNote::BracketedRange, -15, 15},
    {"txtDColumnOffse", "lblmm3", ParamNote::LengthUnit},
    {"txtDRowOffset", "lblDRowOffsetRangeTip", ParamNote::BracketedRange, -15, 15},
    {"txtDRowOffset", "lblmm4", ParamNote::LengthUnit},
};

// Fills the placeholders of "Lang_RangeFromTo" in order, min first; for "txtTearOff" this gives
// the text with -120 and then 120.
QString range(int min, int max)
{
    return LangText(QStringLiteral("Lang_RangeFromTo")).arg(min).arg(max);
}
} // namespace

std::span<const ParamNote> ParamNotes()
{
    return Notes;
}

QString ParamNoteText(const ParamNote &note, const LengthUnits &units)
{
    switch (note.kind) {
    case ParamNote::LengthUnit:
        // When the model takes lengths in print dots (`noConversion`), the dot unit replaces mm or
        // inch whatever unit is chosen.
        if (units.noConversion)
            return LangText(QStringLiteral("Lang_Unit_Dot"));
        return LangText(units.unit == UnitInch ? QStringLiteral("rdoInch") : QStringLiteral("rdoMM"));
    case ParamNote::Range:
        return range(note.min, note.max);
    case ParamNote::DotRange:
        // DotRange adds the dot unit after the range, separated by a space; BracketedRange wraps
        // the range in parentheses and leaves the unit to the separate LengthUnit note.
        return range(note.min, note.max) + QLatin1Char(' ') + LangText(QStringLiteral("Lang_Unit_Dot"));
    case ParamNote::BracketedRange:
        return QLatin1Char('(') + range(note.min, note.max) + QLatin1Char(')');
    }
    // Reached only for a `kind` outside the enum; it gives an empty note.
    return {};
}
