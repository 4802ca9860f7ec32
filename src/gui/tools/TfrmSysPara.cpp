/*
 * Builds the system-options window as tabs of combos and stores the chosen codes on OK. The
 * constructor places the rows of SystemOptionRows() by position on tabs whose visibility comes
 * from the SysParaSetup flags. addRow fills each combo from its value list, selects the stored
 * code and records the combo under the row's name in combos. btnOkClick walks the same rows,
 * writes only those on visible tabs, and then reports either success or one error for the whole
 * batch.
 */
#include "tools/TfrmSysPara.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"
#include "model/ValueList.h"
#include "model/ValueListCatalog.h"
#include "model/ValueLists.h"
#include "tools/SystemOptions.h"
#include "tools/ToolSession.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString text(const char *key)
{
    return LangText(QString::fromLatin1(key));
}

} // namespace

TfrmSysPara::TfrmSysPara(const SysParaSetup &setup, ValueLists &lists, AppDialogs *dialogs, QWidget *parent)
    : QDialog(parent), m_setup(setup), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("TfrmSysPara"));
    setWindowTitle(text("Lang_All_00210073_11"));
    auto *layout = new QVBoxLayout(this);
    pageControl = new QTabWidget(this);
    layout->addWidget(pageControl);

    // The rows are taken by index 0 to 3, so this layout depends on that order in
    // SystemOptionRows().
    const QList<SystemOptionRow> &rows = SystemOptionRows();
    QWidget *a = addTab("tabsA", text("Lang_All_00210073_11"), true);
    addRow(a, rows.at(0), text("Lang_All_00210079_11"), lists);
    addRow(a, rows.at(1), text("Lang_All_00210116_11"), lists);

    // This tab shows only in debug mode, and its field is read-only; nothing on it is stored on
    // OK.
    QWidget *b = addTab("tabsB", text("SysPara_tabsB"), setup.debugMode);
    edtPFwVServiceUrlAddr = new QLineEdit(setup.serviceAddress, b);
    edtPFwVServiceUrlAddr->setObjectName(QStringLiteral("edtPFwVServiceUrlAddr"));
    edtPFwVServiceUrlAddr->setReadOnly(true);
    static_cast<QFormLayout *>(b->layout())->addRow(text("SysPara_lblServiceUrl"), edtPFwVServiceUrlAddr);

    QWidget *c = addTab("tabsUserParaC", text("SysPara_tabsUserParaC"), setup.developerSwitch);
    addRow(c, rows.at(2), text("SysPara_lblDplModule"), lists);
    QWidget *d = addTab("tabsUserParaD", text("SysPara_tabsUserParaD"), setup.autoLanguageOffered);
    addRow(d, rows.at(3), text("Lang_All_00210004_12") + QStringLiteral("(AUTO)"), lists);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(text("_OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    QPushButton *cancel = buttons->addButton(text("_Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ok, &QPushButton::clicked, this, &TfrmSysPara::btnOkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget *TfrmSysPara::addTab(const char *name, const QString &caption, bool shown)
{
    auto *tab = new QWidget(pageControl);
    tab->setObjectName(QString::fromLatin1(name));
    // The layout belongs to the tab and is found again through tab->layout(). The casts in the
    // constructor and in addRow depend on every tab getting a form layout here.
    new QFormLayout(tab);
    const int index = pageControl->addTab(tab, caption);
    // A hidden tab still holds its combos, so btnOkClick can find them and skip them by the
    // visibility of their tab.
    pageControl->setTabVisible(index, shown);
    return tab;
}

void TfrmSysPara::addRow(QWidget *tab, const SystemOptionRow &row, const QString &label, ValueLists &lists)
{
    auto *combo = new QComboBox(tab);
    combo->setObjectName(QString::fromLatin1(row.combo));
    QStringList entries;
    // The combo's object name is also the value list's name; for example, the row whose combo is
    // "cmbX" is filled from the list "cmbX".
    BuildValueListByCombo(lists, QString::fromLatin1(row.combo), &entries);
    for (const QString &entry : entries)
        combo->addItem(EntryDisplay(entry), EntryCode(entry));
    const QString stored = SystemOptions(m_setup.profileFolder, m_setup.model).Read(row);
    // If the stored code is not among the entries, findData returns -1 and qMax selects the first
    // entry instead, so a code of "X" missing from the list shows entry 0.
    combo->setCurrentIndex(qMax(0, combo->findData(stored)));
    static_cast<QFormLayout *>(tab->layout())->addRow(label, combo);
    combos.insert(QString::fromLatin1(row.name), combo);
}

void TfrmSysPara::btnOkClick()
{
    const SystemOptions options(m_setup.profileFolder, m_setup.model);
    // The options are built once for the whole batch from the same folder and model as the ones
    // addRow read from.
    bool written = true;
    for (const SystemOptionRow &row : SystemOptionRows()) {
        // Only what the window offers is stored: a hidden row keeps its stored code.
        QComboBox *combo = combos.value(QString::fromLatin1(row.name));
        const int tab = pageControl->indexOf(combo->parentWidget());
        if (pageControl->isTabVisible(tab))
            written = options.Write(row, combo->currentData().toString()) && written;
    }
    if (m_dialogs) {
        if (written)
            m_dialogs->ShowMessageWindow(text("msgSSC"), 113, 396);
        else
            m_dialogs->ShowErrorBox(
                text("_MSG_Title_Error"),
                ToolMessage(QStringLiteral("Cli_Err_OptionsNotWritten"), {m_setup.profileFolder}));
    }
    // The window is accepted even after a failed write. accepted is the signal on which ToolsHook
    // reapplies the parameter page's texts and model.
    accept();
}
