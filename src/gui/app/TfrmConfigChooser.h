#pragma once
// The developer's "config" chooser, shown at start in debug mode only: it offers the
// (tool type, company key) pairs of the brand profiles, preset to the house pair, and
// "Change" takes the chosen pair in place of "Option.ini".

#include "app/ProgramOptions.h"

#include <QDialog>

class QComboBox;

class TfrmConfigChooser : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmConfigChooser(QWidget *parent = nullptr);
    ProgramOptions Chosen() const;

    /// Shows the chooser; true with `options` replaced when "Change" was pressed.
    static bool Choose(ProgramOptions &options);

private:
    QComboBox *m_toolType;
    QComboBox *m_oemCo;
};
