/*
 * Decides what a parameter edit accepts. It combines key filters chosen by control name, a test
 * that keeps frames intact, the length limits and number kinds from the parameter table, and range
 * clamps for a fixed list of controls. TypedValueAccepted judges a whole value as if it were
 * typed: first its length, then each character against the control's filter, and finally it must
 * come through CheckValue unchanged. FilterOfControl and the range table match exact names or name
 * prefixes.
 */
#include "params/InputFilters.h"

#include "params/ParamTable.h"

#include <QStringList>

#include <algorithm>

namespace
{

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

struct Range {
    const char *control;
    qlonglong bottom, top;
    qlonglong belowBecomes; // the compact density takes 1 for 0 and below
    bool bottomInclusive;   // true: values equal to bottom are pulled up as well
};

// Examples: txtTearOff "-130" becomes "-120" and "130" becomes "120"; txtl2Density "0" becomes "1"
// because its bottom is inclusive; txtDensity "-1" becomes "0", while "0" stays.
const Range ranges[] = {
    {"txtDensity", 0, 30, 0, false},
    {"txtTearOff", -120, 120, -120, false},
    {"txtZLabelTop", -120, 120, -120, false},
    {"txtZLeftPosition", -9999, 9999, -9999, false},
    {"txtl2Density", 0, 5, 1, true},
    {"txt2BuzzerVolume", 0, 3, 0, false},
    {"txt2HorizontalOffset", -10, 10, -10, false},
    {"txt2VerticalOffset", -18, 18, -18, false},
};

const Range *rangeOf(const QString &control)
{
    for (const Range &r : ranges) {
        if (control == QLatin1String(r.control))
            return &r;
    }
    return nullptr;
}

bool startsWithAny(const QString &control, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes) {
        if (control.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}

} // namespace

bool FilterAccepts(KeyFilter filter, QChar key)
{
    // The editing keys are backspace, enter and delete; CheckImportNumber lets only backspace
    // through.
    const bool editing = key == KeyBackspace || key == KeyEnter || key == KeyDelete;
    switch (filter) {
    case KeyFilter::CheckImportNumber:
        return key == KeyBackspace || isDigit(key) || isAsciiLetter(key);
    case KeyFilter::CheckImportNumber_:
    case KeyFilter::txt2HorizontalOffsetKeyPress:
        return editing || key == QLatin1Char('-') || isDigit(key);
    case KeyFilter::CheckImportNumberOfOld1:
        return editing || isDigit(key);
    case KeyFilter::WifiPassword:
    case KeyFilter::Printable:
        // The range 32 to 127 includes 127; the Wi-Fi password and printable filters behave alike.
        return key == KeyBackspace || (key.unicode() >= 32 && key.unicode() <= 127);
    case KeyFilter::Any:
        return true;
    }
    // Reached only for a value outside the listed enumerators.
    return true;
}

KeyFilter FilterOfControl(const QString &control, int wifiNameKind)
{
    static const QStringList numberEdits = {
        QStringLiteral("txtMaxiMumLen"),  QStringLiteral("txtDensity"),
        QStringLiteral("txtl2Density"),   QStringLiteral("txt2BuzzerVolume"),
        QStringLiteral("txtZLabelTop"),   QStringLiteral("txtZLeftPosition"),
        QStringLiteral("txtZPrintWidth"), QStringLiteral("txtDLabelWidth"),
        QStringLiteral("txtBTPWD"),
    };
    // The exact list is tested first, then the prefixes; "txtIP_MAC" misses the prefix rule and
    // falls through to Any.
    if (numberEdits.contains(control))
        return KeyFilter::CheckImportNumber;
    // The IP, mask and gateway boxes of both network tabs ("txtIP1", "txtWGate3").
    if (startsWithAny(control, {"txtIP", "txtSN", "txtGate", "txtWIP", "txtWSN", "txtWGate"}) &&
        !control.startsWith(QLatin1String("txtIP_MAC")))
        return KeyFilter::CheckImportNumber;
    if (control == QLatin1String("txtTearOff") || control == QLatin1String("txtDColumnOffse") ||
        control == QLatin1String("txtDRowOffset"))
        return KeyFilter::CheckImportNumber_;
    if (control == QLatin1String("txt2HorizontalOffset") || control == QLatin1String("txt2VerticalOffset"))
        return KeyFilter::txt2HorizontalOffsetKeyPress;
    if (control == QLatin1String("txtWPWD"))
        return KeyFilter::WifiPassword;
    if (control == QLatin1String("txtWName")) {
        // Kind 2 takes any key, kind 1 printable ones, and any other kind only letters and digits.
        if (wifiNameKind == 2)
            return KeyFilter::Any;
        return wifiNameKind == 1 ? KeyFilter::Printable : KeyFilter::CheckImportNumber;
    }
    return KeyFilter::Any;
}

bool FrameSafeText(const QString &text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        // For example, "a\tb" fails because the tab is below 32.
        return c == QLatin1Char('"') || c.unicode() < 32 || c.unicode() == 127;
    });
}

int MaxTextLength(const QString &control)
{
    const ParamSpec *spec = FindParamSpec(control);
    // 0 for a control not in the table, read by callers as no limit.
    return spec ? spec->maxChars : 0;
}

NumberKind NumberKindOf(const QString &control)
{
    const ParamSpec *spec = FindParamSpec(control);
    // Only edit rows have a number kind.
    if (!spec || spec->row != RowKind::Edit)
        return NumberKind::None;
    if (spec->conversion == Conversion::Length)
        return NumberKind::Length;
    return spec->conversion == Conversion::Number ? NumberKind::Whole : NumberKind::None;
}

bool TypedValueAccepted(const QString &control, const QString &value, int wifiNameKind)
{
    const int longest = MaxTextLength(control);
    if (longest > 0 && value.size() > longest)
        return false;
    // Address boxes are filtered one by one under their own names ("txtIP1").
    const bool boxes = startsWithAny(control, {"txtIP", "txtSN", "txtGate", "txtWIP", "txtWSN", "txtWGate"});
    // Adding "1" makes "txtIP" look like the box "txtIP1", so it gets the box filter; the
    // separators '.' and ':' are passed over.
    const QString keyed = boxes ? control + QLatin1Char('1') : control;
    const KeyFilter filter = FilterOfControl(keyed, wifiNameKind);
    for (const QChar c : value) {
        if (boxes && (c == QLatin1Char('.') || c == QLatin1Char(':')))
            continue;
        // Editing keys are refused inside a value even where the filter allows them.
        if (c == KeyBackspace || c == KeyEnter || c == KeyDelete || !FilterAccepts(filter, c))
            return false;
    }
    // A ranged value must already lie in range: txtDensity "31" clamps to "30", which differs, so
    // it is refused.
    return !HasCheckValue(control) || CheckValue(control, value) == value;
}

bool HasCheckValue(const QString &control)
{
    return rangeOf(control) != nullptr;
}

QString CheckValue(const QString &control, const QString &text)
{
    const Range *r = rangeOf(control);
    if (!r)
        return text;
    // An empty text gives "0", so an empty ranged value counts as changed.
    if (text.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    // Text that is not a number comes back unchanged.
    if (!ok)
        return text;
    if (value > r->top)
        return QString::number(r->top);
    if (value < r->bottom || (r->bottomInclusive && value <= r->bottom))
        return QString::number(r->belowBecomes);
    return text;
}
