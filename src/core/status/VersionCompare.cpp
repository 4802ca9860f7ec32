/*
 * Compares firmware version strings as numbers field by field. fieldsOf drops a leading run of
 * letters, splits the rest on dots and accepts only fields of ASCII digits that fit an unsigned
 * 64-bit value. CompareVersions compares the two field lists, padding the shorter with zeros.
 */
#include "status/VersionCompare.h"

#include <QList>

#include <algorithm>

namespace
{

/// The numeric fields of a version; nothing when it is not one.
std::optional<QList<qulonglong>> fieldsOf(const QString &version)
{
    QString text = version.trimmed();
    qsizetype start = 0;
    // Only the leading letters go: "V1.00.48" becomes "1.00.48", while "1a.2" fails later at the
    // field "1a".
    while (start < text.size() && text.at(start).isLetter())
        ++start;
    text = text.mid(start);
    if (text.isEmpty())
        return std::nullopt;
    QList<qulonglong> fields;
    // An empty field, as in "1..2" or "1.", fails the digit check; a field too large for
    // qulonglong makes ok false.
    for (const QString &field : text.split(QLatin1Char('.'))) {
        bool ok = false;
        // Digits only: toULongLong alone would take "+3" or " 3".
        const bool digits = !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        const qulonglong value = field.toULongLong(&ok);
        if (!digits || !ok)
            return std::nullopt;
        fields.append(value);
    }
    return fields;
}

} // namespace

std::optional<int> CompareVersions(const QString &a, const QString &b)
{
    const std::optional<QList<qulonglong>> left = fieldsOf(a);
    const std::optional<QList<qulonglong>> right = fieldsOf(b);
    if (!left || !right)
        return std::nullopt;
    // "1.2" against "1.2.0" reads 0 for the missing third field and returns 0; "1.2.10" against
    // "1.2.9" returns 1 since 10 > 9.
    for (qsizetype i = 0; i < qMax(left->size(), right->size()); ++i) {
        const qulonglong l = left->value(i, 0);
        const qulonglong r = right->value(i, 0);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}
