#pragma once
// One parameter row of the parameter page, without any widget: what the row shows,
// whether it is shown and enabled, its choices and its write flag. The GUI binds a
// widget to each row; the CLI and the tests read the rows directly.

#include "model/ValueList.h"

#include <QString>
#include <QStringList>

enum class RowKind {
    Combo,   ///< a combo box: items and selection
    Edit,    ///< a one-line edit
    Address, ///< four decimal boxes (IP, mask, gateway)
    Mac,     ///< six hexadecimal boxes
};

/// The write flag of one parameter row: its check box, as state.
struct TTyp_RwFlag {
    QString name; ///< "chkRwFlag_Ribbon", or a compact-page box ("chkPrintMode")
    bool checked = true;
    bool shown = false;
};

struct ParamRow {
    QString tab;             ///< "tabComSet"
    QString control;         ///< "cmbRibbon"
    QString labelName;       ///< the label's name in the page, "Label14"
    QString labelKey;        ///< language key of the row's label caption
    bool labelColon = false; ///< the caption takes the colon word after it
    RowKind kind = RowKind::Edit;
    QString flagName; ///< empty: the row has no write flag
    bool visible = true;
    bool enabled = true;
    ComboModel combo;  ///< Combo rows
    QString text;      ///< Edit rows
    QStringList parts; ///< Address (4) and Mac (6) rows, one text per box
    /// The last read brought this row's value from the printer.
    bool readOk = false;
    /// The user typed or chose a value since the last read.
    bool edited = false;

    /// What the row shows: the combo's text, the edit's text, or the boxes joined
    /// ("." for addresses, ":" for MAC addresses); empty boxes give an empty text.
    QString shownValue() const;
    void clearValue();
};
