/*
 * Converts lengths between printer dots and displayed millimetres or inches, always passing
 * through whole millimetres. Dots become millimetres by the resolution's dots per millimetre,
 * exactly 8 for anything but 300 or 600. Millimetres become inches with two decimals, and the way
 * back rounds inches to whole millimetres before multiplying.
 */
#include "params/Units.h"

#include <cmath>

namespace {

constexpr double DotsPerMm300 = 11.8;
constexpr double DotsPerMm600 = 23.6;
constexpr double MmPerInch = 25.4;
constexpr double InchPerMm = 0.039370078740157480314;

// Nearest whole number, ties to the even one (the printer's own rounding rule).
long long roundEven(double value)
{
    // With the default rounding mode, 12.5 becomes 12 and 13.5 becomes 14.
    return static_cast<long long>(std::nearbyint(value)); // default mode: to nearest, ties even
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QString DotsToDisplay(const QString &dots, const LengthUnits &units)
{
    const QString text = dots.trimmed();
    if (text.isEmpty() || units.noConversion)
        return text;
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok)
        return text;
    long long mm = 0;
    if (units.dpi == QLatin1String("300"))
        mm = roundEven(double(value) / DotsPerMm300);
    else if (units.dpi == QLatin1String("600"))
        mm = roundEven(double(value) / DotsPerMm600);
    else
        mm = value / 8; // 203 dpi: exactly 8 dots a millimetre, truncated toward zero
    // Example at 300 dpi: 1000 dots / 11.8 = 84.75, rounded to 85 mm, which shows as 3.35 in
    // inches (85 / 25.4).
    if (units.unit == UnitInch)
        return twoDecimals(double(mm) / MmPerInch);
    return QString::number(mm);
}

std::optional<QString> DisplayToDots(const QString &shown, const LengthUnits &units)
{
    const QString text = shown.trimmed();
    // Empty text gives an empty string rather than nullopt, whatever the units.
    if (text.isEmpty())
        return QString();
    bool ok = false;
    // Plain dots are only checked to be a whole number and are sent as typed.
    if (units.noConversion) {
        (void)text.toLongLong(&ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    }
    double mm = 0;
    if (units.unit == UnitInch) {
        const double inches = text.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        // Inches round to whole millimetres first, so 1.00 inch gives 25 mm and, at 203 dpi, 200
        // dots.
        mm = double(roundEven(inches * MmPerInch));
    } else {
        mm = double(text.toLongLong(&ok));
        if (!ok)
            return std::nullopt;
    }
    long long dots = 0;
    if (units.dpi == QLatin1String("300"))
        dots = roundEven(mm * DotsPerMm300);
    else if (units.dpi == QLatin1String("600"))
        dots = roundEven(mm * DotsPerMm600);
    else
        dots = static_cast<long long>(mm) * 8;
    return QString::number(dots);
}

std::optional<QString> MmTextToInch(const QString &mm)
{
    bool ok = false;
    const double value = mm.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return twoDecimals(value * InchPerMm);
}

std::optional<QString> InchTextToMm(const QString &inch)
{
    bool ok = false;
    const double value = inch.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return QString::number(roundEven(value * MmPerInch));
}
