/*
 * Maps the two switch words onto themselves; any other text passes through.
 */
#include "model/TConstVar.h"

QString TConstVar::MapSwitchWord(const QString &text) const
{
    if (text == On)
        return On;
    if (text == Off)
        return Off;
    return text;
}
