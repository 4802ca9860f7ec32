#pragma once
// The notes beside a parameter row's field: the length unit of the length edits
// (`lblmm1` to `lblmm5`, the caption of the unit chosen) and the range a number edit
// takes ("-120 to 120"), both in the language in use.

#include "params/Units.h"

#include <QString>

#include <span>

struct ParamNote {
    enum Kind {
        LengthUnit,     ///< "mm" or "inch", as the unit buttons say it
        Range,          ///< min to max
        DotRange,       ///< min to max, in print dots
        BracketedRange, ///< (min to max), before the unit of a length edit
    };
    const char *control; ///< the row's field, "txtMaxiMumLen"
    const char *name;    ///< the note's own name, "lblmm1"
    Kind kind;
    int min = 0;
    int max = 0;
};

/// Every note, in the order they stand beside their fields.
std::span<const ParamNote> ParamNotes();
/// What `note` says now.
QString ParamNoteText(const ParamNote &note, const LengthUnits &units);
