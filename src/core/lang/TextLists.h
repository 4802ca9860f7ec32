#pragma once
// Small text helpers of the language layer.

#include <QString>
#include <QStringList>

/// The pieces between separators, in order; the piece after the last separator is
/// always added, even when empty ("a,b," gives "a", "b", "").
QStringList SplitText(const QString &text, const QString &separator);

/// A toolbar caption as the language file frames it: every "1" removed, so the file
/// can keep leading and trailing blanks ("1    Settings    1").
QString ToolbarCaption(const QString &framed);
/// The picture-button form of the same caption: ones removed, then trimmed.
QString PictureButtonCaption(const QString &framed);
/// True when `item` is a member of the comma list `list` (both framed with commas).
bool InCommaList(const QString &item, const QString &list);
