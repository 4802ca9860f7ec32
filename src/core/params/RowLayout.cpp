/*
 * Owns the rows of a tab and stacks their controls top to bottom, hiding every control before
 * showing only those of visible rows.
 */
#include "params/RowLayout.h"

TObj_Ult_PrtPara *TObj_Ult_PrtParaManage::AddRow(std::unique_ptr<TObj_Ult_PrtPara> row)
{
    m_rows.push_back(std::move(row));
    return m_rows.back().get();
}

void TObj_Ult_PrtParaManage::ClearRows()
{
    while (!m_rows.empty())
        m_rows.pop_back();
}

int TObj_Ult_PrtParaManage::Layout(int top)
{
    // Hiding everything first keeps controls of rows made invisible since the last layout from
    // staying on screen.
    for (const auto &row : m_rows) {
        for (LayoutControl *control : row->controls)
            control->setShown(false);
    }
    m_shownCount = 0;
    int y = top;
    for (const auto &row : m_rows) {
        if (!row->visible)
            continue;
        for (LayoutControl *control : row->controls) {
            control->setShown(true);
            control->setTop(y);
        }
        // Example: top 10 and height 20 give the next row the top 36 (10 + 20 + 6).
        const int sum = y + row->height + RowSpacing;
        if (log)
            log(QStringLiteral("%1: top %2, height %3, spacing %4, sum %5")
                    .arg(row->name).arg(y).arg(row->height).arg(RowSpacing).arg(sum));
        y = sum;
        ++m_shownCount;
    }
    return y;
}
