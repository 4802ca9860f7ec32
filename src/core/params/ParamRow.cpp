/*
 * Gives a row's value as text by its kind and empties it again; clearValue sizes the box list to
 * the kind (four for addresses, six for MAC addresses, none otherwise), which shownValue joins.
 */
#include "params/ParamRow.h"

#include <algorithm>

QString ParamRow::shownValue() const
{
    switch (kind) {
    case RowKind::Combo: return combo.currentText();
    case RowKind::Edit: return text;
    case RowKind::Address:
    case RowKind::Mac:
        // All boxes empty gives an empty text rather than a string of bare separators such as
        // "...".
        if (std::all_of(parts.begin(), parts.end(), [](const QString &p) { return p.isEmpty(); }))
            return QString();
        return parts.join(kind == RowKind::Address ? QLatin1Char('.') : QLatin1Char(':'));
    }
    return QString();
}

void ParamRow::clearValue()
{
    combo.index = -1;
    text.clear();
    parts = QStringList(kind == RowKind::Address ? 4 : kind == RowKind::Mac ? 6 : 0, QString());
}
