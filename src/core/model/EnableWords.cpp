/*
 * Maps between the printer's lower-case enable words and the dialog's capitalised ones through two
 * parallel arrays kept in the same order; matching is exact, so "ENABLE" gives an empty string.
 */
#include "model/EnableWords.h"

namespace {
const QString PrinterWords[] = {QStringLiteral("enable"), QStringLiteral("disable")};
const QString ShownWords[] = {QStringLiteral("Enable"), QStringLiteral("Disable")};
} // namespace

QString EnableWordToShown(const QString &word)
{
    for (int i = 0; i < 2; ++i) {
        if (word == PrinterWords[i])
            return ShownWords[i];
    }
    return QString();
}

QString ShownToEnableWord(const QString &shown)
{
    for (int i = 0; i < 2; ++i) {
        if (shown == ShownWords[i])
            return PrinterWords[i];
    }
    return QString();
}
