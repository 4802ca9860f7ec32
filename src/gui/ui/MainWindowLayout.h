#pragma once
// The main window's layout by language: the toolbar for most languages, the row of
// picture buttons for Spanish, French, Japanese, Portuguese and Russian.

#include <QList>
#include <QString>

/// True when `lcid` uses the row of picture buttons instead of the toolbar.
bool UsesPictureRow(const QString &lcid);
/// The designed widths of the eight picture buttons (Config, Fonts, Files, Test, CT,
/// DFU, DownFontLib, System) for `lcid`.
QList<int> PictureRowWidths(const QString &lcid);
