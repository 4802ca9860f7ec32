#pragma once
// The widgets of one parameter row: its write flag, its label and its control (a
// combo, an edit, or four or six boxes), on one line container that the row layout
// places. They show a ParamRow and give the user's edits back to it.

#include "params/ParamRow.h"
#include "params/RowLayout.h"

#include <QList>
#include <QWidget>

class EditKeyFilter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class ParamRowWidgets : public LayoutControl
{
public:
    /// Builds the row's widgets on `line`, a container owned by the tab.
    ParamRowWidgets(const ParamRow &row, QWidget *line);

    QWidget *line = nullptr;
    QCheckBox *flag = nullptr;   ///< null for rows without a write flag
    QLabel *label = nullptr;
    QComboBox *combo = nullptr;
    QLineEdit *edit = nullptr;
    QList<QLineEdit *> boxes;
    EditKeyFilter *keyFilter = nullptr; ///< the edit's key filter, when it has one
    QString control;

    /// Shows the row as the model has it (visibility is the layout's business).
    void Show(const ParamRow &row, const TTyp_RwFlag *rowFlag);
    /// The user's edits back into the model.
    void Collect(ParamRow &row, TTyp_RwFlag *rowFlag) const;
    void ApplyTexts(const ParamRow &row);

    void setShown(bool shown) override;
    void setTop(int top) override;
};
