#pragma once
// Lengths travel to and from the printer as whole print dots; the page shows them in
// millimetres or inches. These conversions are the only place that knows the dots
// per millimetre of each resolution.

#include <QString>

#include <optional>

inline const QString UnitMm = QStringLiteral("mm");
inline const QString UnitInch = QStringLiteral("Inch");

struct LengthUnits {
    QString unit = UnitMm;  ///< "mm" or "Inch"
    QString dpi;            ///< "203", "300" or "600"; anything else counts as 203
    bool noConversion = false; ///< the model takes and shows plain dots ("FTNNo_ZdzccdType1")
};

/// A printer reply in dots as the edit shows it; an empty reply stays empty. A reply
/// that is not a number is shown as it came.
QString DotsToDisplay(const QString &dots, const LengthUnits &units);
/// An edit's text as dots to send; empty stays empty. nullopt when the text is not a
/// number (the write stops at that edit).
std::optional<QString> DisplayToDots(const QString &shown, const LengthUnits &units);
/// Re-display of a length edit when the unit changes: millimetres to inches
/// ("0.00") and back (whole millimetres). nullopt when the text is not a number.
std::optional<QString> MmTextToInch(const QString &mm);
std::optional<QString> InchTextToMm(const QString &inch);
