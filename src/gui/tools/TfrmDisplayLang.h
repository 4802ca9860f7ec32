#pragma once
// The printer display-language window: the choices of the value table, set as one
// printer job that counts only once the printer reads the new code back.

#include "tools/ToolJobs.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class TfrmDisplayLang : public QDialog
{
    Q_OBJECT
public:
    /// `choices`: the value-table entries of cmbDisplayLang.
    TfrmDisplayLang(const ToolContext &tools, const QStringList &choices, QWidget *parent = nullptr);

    void btnSetClick();

    QComboBox *cmbDisplayLang;
    QPushButton *btnSet;

private:
    ToolContext m_tools;
};
