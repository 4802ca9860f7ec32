#pragma once
// The four DPL user-code rows (SOH, STX, CR, CNTBY) that have no controls in the
// form: built at run time below the row-offset row, shown only for the custom
// control-code set. Their values live in the page rows "DynamicPara_UserCode..."; the
// classes below hold the built controls of the GUI.

#include "params/ParamTable.h"
#include "params/RowLayout.h"

#include <QChar>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CommandLayer;
class ParamPage;

struct DynamicRowSpec {
    ControlName row;       ///< "DynamicPara_UserCodeSoh"; key and key number are the table's
    const char *nameKey;   ///< "Lang_All_00210353_11"
    const char *feature;   ///< enables the row
    const char *id() const { return row.spec().control; }
    const char *key() const { return row.spec().key; }
    quint16 keyNo() const { return row.spec().keyNo; }
};
const QList<DynamicRowSpec> &DynamicRowSpecs();

/// The value edit's key filter: backspace and hexadecimal digits.
bool DynamicCodeKeyAllowed(QChar c);
/// What the value edit shows when it is left.
inline QString DynamicCodeOnLeave(const QString &text) { return text.toUpper(); }

/// A control of a dynamic row; only edits carry a value.
class DynamicControl : public LayoutControl
{
public:
    virtual bool isEdit() const = 0;
    virtual void setValueText(const QString &text) = 0;
    virtual QString valueText() const = 0;
};

class TObj_Ult_CtlOfDynamicPara
{
public:
    /// Takes the control; a control that is not an edit is refused with the error
    /// "ERRNO:20210722_161900" (std::invalid_argument).
    TObj_Ult_CtlOfDynamicPara(std::unique_ptr<DynamicControl> control, bool valueEdit);
    DynamicControl *control() const { return m_control.get(); }
    bool valueEdit() const { return m_valueEdit; }
    void SetValueText(const QString &text);
    QString GetValueText() const;

private:
    std::unique_ptr<DynamicControl> m_control;
    bool m_valueEdit = false;
};

class TObj_Ult_DynamicPara
{
public:
    std::vector<std::unique_ptr<TObj_Ult_CtlOfDynamicPara>> controls;
    bool visible = true;
    QString caption;
    int height = 0;
    QString id;

    void AddControl(std::unique_ptr<TObj_Ult_CtlOfDynamicPara> control) { controls.push_back(std::move(control)); }
    /// Frees the controls.
    void ClearControls() { controls.clear(); }
    TObj_Ult_CtlOfDynamicPara *valueControl() const;
};

class TObj_Ult_DynamicParaManage
{
public:
    std::vector<std::unique_ptr<TObj_Ult_DynamicPara>> rows;
    int top = 0;
    int labelLeft = 0, valueLeft = 0, valueWidth = 0, hintLeft = 0;

    void ClearRows() { rows.clear(); }
    TObj_Ult_DynamicPara *AddRow(std::unique_ptr<TObj_Ult_DynamicPara> row);
    TObj_Ult_DynamicPara *row(const QString &id) const;
};

/// Reads the user codes of the rows whose feature holds into the page rows; `step`
/// is called once per row read. A failed key-number read stops and gives false.
bool ReadDynamicRows(CommandLayer &cmd, ParamPage &page, const std::function<void()> &step, int &count);
