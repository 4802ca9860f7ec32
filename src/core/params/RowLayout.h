#pragma once
// Row layout objects of the DPL and other-settings tabs: each row is a list of
// controls placed on one line; the manager hides everything, then stacks the visible
// rows 6 pixels apart. Controls are reached through a small interface so that the
// same layout runs on widgets and in tests.

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

/// One placed control: the GUI wraps a widget, tests record the calls.
class LayoutControl
{
public:
    virtual ~LayoutControl() = default;
    virtual void setShown(bool shown) = 0;
    virtual void setTop(int top) = 0;
};

/// Space between two laid-out rows.
inline constexpr int RowSpacing = 6;

class TObj_Ult_PrtPara
{
public:
    QList<LayoutControl *> controls; ///< not owned
    bool visible = true;
    QString name;
    int height = 0;

    void AddControl(LayoutControl *control) { controls.append(control); }
    /// Empties the list without freeing the controls.
    void ClearControls() { controls.clear(); }
};

class TObj_Ult_PrtParaManage
{
public:
    /// Takes ownership of the row.
    TObj_Ult_PrtPara *AddRow(std::unique_ptr<TObj_Ult_PrtPara> row);
    /// Frees every row, last first.
    void ClearRows();
    /// Hides every control, then shows the visible rows from `top` down; returns the
    /// bottom. Each shown row is logged with its name, top, height, spacing and sum.
    int Layout(int top);

    const std::vector<std::unique_ptr<TObj_Ult_PrtPara>> &rows() const { return m_rows; }
    int shownCount() const { return m_shownCount; }
    std::function<void(const QString &)> log;

private:
    std::vector<std::unique_ptr<TObj_Ult_PrtPara>> m_rows;
    int m_shownCount = 0;
};
