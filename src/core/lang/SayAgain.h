#pragma once
// Texts already on screen when the language changes: a status line keeps what it said,
// in the new language.

#include <QString>

/// `text`, shown in language `fromLcid`, said again in `toLcid`: the new text of the key
/// whose old text it is; for a text made from a pattern ("%1: sent to the printer.") the
/// new pattern filled with the same pieces, each piece said again in turn. A text that
/// no key of the old language made stays as it is.
QString SayAgain(const QString &text, const QString &fromLcid, const QString &toLcid);
