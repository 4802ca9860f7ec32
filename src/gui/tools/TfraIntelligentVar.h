#pragma once
// One row of the intelligent-variable tab: its label, a 16-character edit that takes
// letters and digits only, and its read and set buttons. The edit's key filter is a
// courtesy; the text is judged whole before it is sent.

#include "tools/ToolJobs.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TfraIntelligentVar : public QWidget
{
    Q_OBJECT
public:
    /// `row`: 1 to 5.
    TfraIntelligentVar(int row, const ToolContext &tools, QWidget *parent = nullptr);
    void ApplyTexts();

    void btnGetIntelligentVarClick();
    void btnSetIntelligentVarClick();

    QLabel *lblIntelligentVar;
    QLineEdit *txtIntelligentVar;
    QPushButton *btnSetIntelligentVar;
    QPushButton *btnGetIntelligentVar;

private:
    int m_row;
    ToolContext m_tools;
};

/// The five rows in the tab's scroll box sboxIntelligentVar.
QList<TfraIntelligentVar *> InstallIntelligentVars(QWidget *tab, const ToolContext &tools);
