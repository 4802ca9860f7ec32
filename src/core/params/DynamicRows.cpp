/*
 * Holds the table of the four user-code rows, the key filter of their value edit, the owners of
 * their built controls, and the reader that fills their page rows from the printer.
 * ReadDynamicRows walks the table in order and skips rows whose feature the page lacks. Each
 * remaining row is read as a quoted key's text, or on protocol generation 1 as a key-number byte
 * shown in decimal. The manager owns its rows, each row owns its control wrappers, and each
 * wrapper owns its DynamicControl, so clearing frees the whole chain.
 */
#include "params/DynamicRows.h"

#include "params/ParamPage.h"
#include "protocol/CommandLayer.h"
#include "protocol/Vocabulary.h"

#include <stdexcept>

const QList<DynamicRowSpec> &DynamicRowSpecs()
{
    // Built once, on the first call; the order of the entries is the order in which the rows are
    // read and written.
    static const QList<DynamicRowSpec> specs = {
        {"DynamicPara_UserCodeSoh", "Lang_All_00210353_11",
         "FTNNo_DplUserCodeSoh_GetAndSetStyle__01_RIsY_WIsY"},
        {"DynamicPara_UserCodeStx", "Lang_All_00210353_12",
         "FTNNo_DplUserCodeStx_GetAndSetStyle__01_RIsY_WIsY"},
        {"DynamicPara_UserCodeCr", "Lang_All_00210353_13",
         "FTNNo_DplUserCodeCr_GetAndSetStyle__01_RIsY_WIsY"},
        {"DynamicPara_UserCodeCntby", "Lang_All_00210353_14",
         "FTNNo_DplUserCodeCntby_GetAndSetStyle__01_RIsY_WIsY"},
    };
    return specs;
}

bool DynamicCodeKeyAllowed(QChar c)
{
    return IsHexKey(c);
}

TObj_Ult_CtlOfDynamicPara::TObj_Ult_CtlOfDynamicPara(std::unique_ptr<DynamicControl> control, bool valueEdit)
    : m_control(std::move(control)), m_valueEdit(valueEdit)
{
    // If this throws, the already built m_control is destroyed with the object, so a refused
    // control is freed and not leaked.
    if (!m_control || !m_control->isEdit())
        throw std::invalid_argument("ERRNO:20210722_161900");
}

void TObj_Ult_CtlOfDynamicPara::SetValueText(const QString &text)
{
    m_control->setValueText(text);
}

QString TObj_Ult_CtlOfDynamicPara::GetValueText() const
{
    return m_control->valueText();
}

TObj_Ult_CtlOfDynamicPara *TObj_Ult_DynamicPara::valueControl() const
{
    // Gives the first control marked as the value edit, or null when there is none, for example
    // after ClearControls.
    for (const auto &c : controls) {
        if (c->valueEdit())
            return c.get();
    }
    return nullptr;
}

TObj_Ult_DynamicPara *TObj_Ult_DynamicParaManage::AddRow(std::unique_ptr<TObj_Ult_DynamicPara> row)
{
    rows.push_back(std::move(row));
    // The row lives on the heap, so the returned pointer stays valid when the vector grows, until
    // ClearRows.
    return rows.back().get();
}

TObj_Ult_DynamicPara *TObj_Ult_DynamicParaManage::row(const QString &id) const
{
    // Linear search; with duplicate ids the first row added wins.
    for (const auto &r : rows) {
        if (r->id == id)
            return r.get();
    }
    return nullptr;
}

bool ReadDynamicRows(CommandLayer &cmd, ParamPage &page, const std::function<void()> &step, int &count)
{
    // count is bumped before each read, so after a false return it includes the row whose read
    // failed.
    count = 0;
    for (const DynamicRowSpec &spec : DynamicRowSpecs()) {
        if (!page.env.has(spec.feature))
            continue;
        if (step)
            step();
        ++count;
        ParamRow *row = page.row(spec.row);
        if (cmd.ProtocolGeneration != 1) {
            int n = 0;
            row->text = CommandLayer::WithoutLineEnd(cmd.GetValue(Quoted(spec.key()), n));
            // An empty answer still counts as read when GetValue reports a nonzero n.
            row->readOk = !row->text.isEmpty() || n > 0;
            continue;
        }
        bool ok = false;
        quint8 value = 0;
        // A failed byte read returns at once, leaving the later rows as they were.
        cmd.GetKeyByte(KindByte, ok, false, spec.keyNo(), value);
        if (!ok)
            return false;
        // Shown in decimal, so a byte of 13 becomes "13".
        row->text = QString::number(value);
        row->readOk = true;
    }
    return true;
}
