#pragma once
// Which font-library ways a model offers, and the file filter of its chooser: all of it
// is feature-table data, asked once here so the window and the command line agree.

#include <QString>

struct FontLibModel {
    /// The page and its toolbar buttons are shown.
    bool offered = false;
    /// The program's own transfer.
    bool ownWay = false;
    /// The command support library's transfer.
    bool libraryWay = false;
    /// Pause after each packet write of the program's own transfer.
    int writeSettleMs = 50;
    /// The chooser's filter in the form "text|pattern|text|pattern".
    QString filter;
};

FontLibModel FontLibModelOf(const QString &baseModel);
