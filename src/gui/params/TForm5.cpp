/*
 * Builds the printer-identity dialog: four rows of check box, label, combo box and edit button
 * (model, maker, printer name, print-head maker) and two enabled/disabled switch groups. The
 * constructor fills the combo boxes from the saved name lists and starts a background read through
 * PrinterJobs. When the read ends, readEnded selects the values read and sets the switches.
 * btnIPOKClick turns the checked rows into an IdentityRequest, checks it with IdentityRefusal and
 * runs WriteIdentity as a job, and writeEnded reports the result. Printer-name lists are kept per
 * maker, so every change of ComboBox1 refills ComboBox2.
 */
#include "params/TForm5.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "model/FeatureTable.h"
#include "model/ModelLists.h"
#include "params/NameLists.h"
#include "params/TForm4.h"
#include "protocol/CommandLayer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// Wraps a Latin-1 C string as a QString. It is used for every object name and language key below,
// so those keys must stay plain Latin-1.
QString L(const char *text)
{
    return QLatin1String(text);
}

// Messages the window's design gives as they stand.
const QString ModelNameEmpty = QStringLiteral("打印机名称不能为空！");
const QString WriteSucceededText = QStringLiteral("设置成功！");
const QString WriteFailedText = QStringLiteral("设置失败！");
const QString ChooseMakerFirst = QStringLiteral("选择打印机名称之前,请先选择厂家名称!");

/// Selects the first item equal to `text` (ignoring case when asked); none when absent.
void selectItem(QComboBox *box, const std::optional<QString> &text, Qt::CaseSensitivity cs)
{
    // The selection is cleared first, so a missing text or one that matches no item leaves the box
    // empty instead of keeping an earlier choice.
    box->setCurrentIndex(-1);
    if (!text)
        return;
    // A linear scan where the first equal item wins, so with duplicate names the earlier entry is
    // selected.
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).compare(*text, cs) == 0) {
            box->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

TForm5::TForm5(PrinterJobs &jobs, AppDialogs *dialogs, const PageEnv &env, const QString &folder,
               QWidget *parent)
    : QDialog(parent), m_jobs(jobs), m_dialogs(dialogs), m_env(env), m_folder(folder)
{
    setObjectName(L("TForm5"));
    setWindowTitle(LangText(L("lblSetPrinterParameters")));
    auto *grid = new QGridLayout(this);
    m_modelRow = addRow(grid, 0, "lblModelName", "chkPrtName", "cmbZHeadClose", "btnZHeadClose");
    m_makerRow = addRow(grid, 1, "lblFactoryName", "CheckBox1", "ComboBox1", "Button1");
    m_printerRow = addRow(grid, 2, "lblPrinterName", "CheckBox2", "ComboBox2", "Button2");
    m_headRow = addRow(grid, 3, "lblHeadFilmManuFacturerName", "CheckBox3", "ComboBox3", "Button3");
    // Comma expressions copy each row's widgets into the public members, so outside code reaches
    // them by their design names.
    chkPrtName = m_modelRow.check, cmbZHeadClose = m_modelRow.box, btnZHeadClose = m_modelRow.edit;
    CheckBox1 = m_makerRow.check, ComboBox1 = m_makerRow.box, Button1 = m_makerRow.edit;
    CheckBox2 = m_printerRow.check, ComboBox2 = m_printerRow.box, Button2 = m_printerRow.edit;
    CheckBox3 = m_headRow.check, ComboBox3 = m_headRow.box, Button3 = m_headRow.edit;
    txtSupport_PrtModelB = new QLabel(LangText(L("Lang_All_00010023_11")), this);
    txtSupport_PrtModelB->setObjectName(L("txtSupport_PrtModelB"));
    grid->addWidget(txtSupport_PrtModelB, 0, 4);
    gpbSW_Eth = addSwitch(grid, 4, "lblPrintEthernetInformation", "chkSW_Eth", "gpbSW_Eth", chkSW_Eth,
                          txtSupport_SW_Eth);
    gpbSW_Com = addSwitch(grid, 5, "lblPrintSerialPortInformation", "chkSW_Com", "gpbSW_Com", chkSW_Com,
                          txtSupport_SW_Com);
    btnIPOK = new QPushButton(LangText(L("FormRTC_btnSetup")), this);
    btnIPCancel = new QPushButton(LangText(L("FormCOM_btnCancel")), this);
    btnIPOK->setObjectName(L("btnIPOK"));
    btnIPCancel->setObjectName(L("btnIPCancel"));
    grid->addWidget(btnIPOK, 6, 2);
    grid->addWidget(btnIPCancel, 6, 3);

    // The switches are always written; the print-head row waits for the printer's family.
    for (QCheckBox *always : {chkSW_Eth, chkSW_Com}) {
        always->setChecked(true);
        always->setEnabled(false);
    }
    // The head row stays hidden until readEnded shows it, and only when the reading reports
    // headRow.
    showRow(m_headRow, false);
    // request() skips hidden rows, so while this row is hidden a printer name is never written,
    // even if CheckBox2 is checked.
    showRow(m_printerRow, m_env.has("FTNNo_PrtModel_0"));
    // Under "ModelGroupKeyParams" the note is shown and the whole model row is disabled, so the
    // user cannot change the model.
    txtSupport_PrtModelB->setVisible(m_env.in("ModelGroupKeyParams"));
    for (QWidget *w : std::initializer_list<QWidget *>{chkPrtName, cmbZHeadClose, btnZHeadClose})
        w->setEnabled(!m_env.in("ModelGroupKeyParams"));

    connect(btnIPOK, &QPushButton::clicked, this, &TForm5::btnIPOKClick);
    connect(btnIPCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnZHeadClose, &QPushButton::clicked, this, [this] { editList("lblModelName", cmbZHeadClose); });
    // After the maker list is edited, the printer-name box is emptied, so a printer name has to be
    // chosen again.
    connect(Button1, &QPushButton::clicked, this, [this] {
        editList("lblFactoryName", ComboBox1);
        ComboBox2->clear();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        // A printer-name list belongs to one maker: TForm4 receives ComboBox1's text as its
        // listMaker, so editing needs a chosen maker.
        if (ComboBox1->currentText().isEmpty()) {
            if (m_dialogs)
                m_dialogs->ShowMessageWindow(ChooseMakerFirst);
            return;
        }
        editList("lblPrinterName", ComboBox2);
    });
    connect(Button3, &QPushButton::clicked, this,
            [this] { editList("lblHeadFilmManuFacturerName", ComboBox3); });
    // This fires for programmatic changes too: fillBoxes, selectItem and editList all go through
    // it.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { fillPrinterNames(); });
    // activated is emitted only for a choice made by the user. Selecting the model in readEnded
    // therefore never resets the switches; only a user's model choice sets both switches from
    // FTNCheckModel.
    connect(cmbZHeadClose, &QComboBox::activated, this, [this](int index) {
        const bool on = FTNCheckModel(QStringLiteral("FTNNo_ZHeadClose"), cmbZHeadClose->itemText(index));
        setSwitch(gpbSW_Eth, on);
        setSwitch(gpbSW_Com, on);
    });
    // The boxes are filled before the read starts, so readEnded can select the values read among
    // items that already exist.
    fillBoxes();
    ReadPrinter();
}

// Creates one row's four widgets with the object names given. The combo box is kept at least 220
// pixels wide so long names stay readable.
TForm5::Row TForm5::addRow(QGridLayout *grid, int line, const char *labelKey, const char *check,
                           const char *box, const char *edit)
{
    Row row{new QCheckBox(this), new QLabel(LangText(L(labelKey)), this), new QComboBox(this),
            new QPushButton(LangText(L("lblEdit")), this)};
    row.check->setObjectName(L(check));
    row.box->setObjectName(L(box));
    row.edit->setObjectName(L(edit));
    row.box->setMinimumWidth(220);
    grid->addWidget(row.check, line, 0);
    grid->addWidget(row.label, line, 1);
    grid->addWidget(row.box, line, 2);
    grid->addWidget(row.edit, line, 3);
    return row;
}

// The radios are named as the group's name plus the key (for example "gpbSW_Ethlbl" followed by
// "Enabled"), which is how switchOn and setSwitch find them. The note's name comes from replacing
// "gpb" with "txtSupport_", so "gpbSW_Eth" gives "txtSupport_SW_Eth". Each new switch starts on
// Disabled.
QGroupBox *TForm5::addSwitch(QGridLayout *grid, int line, const char *titleKey, const char *check,
                             const char *group, QCheckBox *&checkBox, QLabel *&note)
{
    checkBox = new QCheckBox(this);
    checkBox->setObjectName(L(check));
    auto *box = new QGroupBox(LangText(L(titleKey)), this);
    box->setObjectName(L(group));
    auto *layout = new QHBoxLayout(box);
    for (const char *key : {"lblDisabled", "lblEnabled"}) {
        auto *radio = new QRadioButton(LangText(L(key)), box);
        radio->setObjectName(L(group) + L(key));
        layout->addWidget(radio);
    }
    note = new QLabel(this);
    note->setObjectName(L(group).replace(L("gpb"), L("txtSupport_")));
    grid->addWidget(checkBox, line, 0);
    grid->addWidget(box, line, 1, 1, 3);
    grid->addWidget(note, line, 4);
    setSwitch(box, false);
    return box;
}

// Finds the group's "lblEnabled" radio by name. If that radio is missing the result is false, the
// same as Disabled.
bool TForm5::switchOn(const QGroupBox *group)
{
    const auto *on = group->findChild<QRadioButton *>(group->objectName() + L("lblEnabled"));
    return on && on->isChecked();
}

// Both radios have the group box as parent, so they are auto-exclusive: checking one unchecks the
// other.
void TForm5::setSwitch(QGroupBox *group, bool on)
{
    const QString key = on ? L("lblEnabled") : L("lblDisabled");
    if (auto *radio = group->findChild<QRadioButton *>(group->objectName() + key))
        radio->setChecked(true);
}

void TForm5::showRow(const Row &row, bool shown)
{
    for (QWidget *w : std::initializer_list<QWidget *>{row.check, row.label, row.box, row.edit})
        w->setVisible(shown);
}

// Models are listed as the built-in production names followed by the saved list. Adding items to
// an empty box selects the first one, so the maker index is set back to -1. Through
// currentTextChanged this also empties the printer names until a maker is chosen.
void TForm5::fillBoxes()
{
    cmbZHeadClose->clear();
    cmbZHeadClose->addItems(ProductionModelNames());
    cmbZHeadClose->addItems(LoadNameList(m_folder, {NameListKind::Models, {}}));
    ComboBox3->clear();
    ComboBox3->addItems(LoadNameList(m_folder, {NameListKind::HeadMakers, {}}));
    ComboBox1->clear();
    ComboBox1->addItems(LoadNameList(m_folder, {NameListKind::Makers, {}}));
    ComboBox1->setCurrentIndex(-1);
}

// With no maker selected the box stays empty; otherwise it shows the maker's saved printer names.
void TForm5::fillPrinterNames()
{
    ComboBox2->clear();
    if (!ComboBox1->currentText().isEmpty())
        ComboBox2->addItems(LoadNameList(m_folder, {NameListKind::PrinterNames, ComboBox1->currentText()}));
}

// Runs TForm4 modally, then reloads the lists from disk and selects again the text that was shown
// before. Editing printer names reloads only ComboBox2, so the chosen maker is kept.
void TForm5::editList(const char *labelKey, QComboBox *box)
{
    const bool printerNames = box == ComboBox2;
    TForm4 editor(LangText(L(labelKey)), printerNames ? ComboBox1->currentText() : QString(), m_folder,
                  m_dialogs, this);
    editor.exec();
    const QString kept = box->currentText();
    if (box == cmbZHeadClose || box == ComboBox1 || box == ComboBox3)
        fillBoxes();
    else
        fillPrinterNames();
    // If the kept name was deleted in the editor, findText returns -1 and the box shows no
    // selection.
    box->setCurrentIndex(box->findText(kept));
}

// The job captures a copy of the environment and a shared result rather than the dialog. Only the
// finished callback touches the boxes.
void TForm5::ReadPrinter()
{
    auto reading = std::make_shared<IdentityReading>();
    const PageEnv env = m_env;
    m_jobs.Run([env, reading] { *reading = ReadIdentity(Cmd(), env); }, this,
               [this, reading] { readEnded(*reading); }, QStringLiteral("identity read"));
}

// The error message depends on how far the read got: if the port did not open it is
// "_Err_OpenPort", if the port opened but the printer did not answer it is
// "FormDownloadFont_ErrIO". In both cases the boxes are left untouched and readFinished(false) is
// emitted.
void TForm5::readEnded(const IdentityReading &reading)
{
    const QString title = LangText(L("_MSG_Title_Error"));
    if (!reading.portOpened || !reading.answered) {
        if (m_dialogs)
            m_dialogs->ShowErrorBox(
                title, LangText(reading.portOpened ? L("FormDownloadFont_ErrIO") : L("_Err_OpenPort")));
        emit readFinished(false);
        return;
    }
    showRow(m_headRow, reading.headRow);
    // The model is matched ignoring case; the other names must match exactly.
    selectItem(cmbZHeadClose, reading.model, Qt::CaseInsensitive);
    selectItem(ComboBox3, reading.headMaker, Qt::CaseSensitive);
    // The maker is selected before fillPrinterNames, so the printer name is then looked up in that
    // maker's list.
    selectItem(ComboBox1, reading.maker, Qt::CaseSensitive);
    fillPrinterNames();
    selectItem(ComboBox2, reading.printer, Qt::CaseSensitive);
    const std::pair<QGroupBox *, QLabel *> switches[] = {{gpbSW_Eth, txtSupport_SW_Eth},
                                                         {gpbSW_Com, txtSupport_SW_Com}};
    const bool supported[] = {reading.ethernetSupported, reading.serialSupported};
    const std::optional<bool> values[] = {reading.ethernetInfo, reading.serialInfo};
    // Index 0 is Ethernet and index 1 is the serial port. An unsupported switch is disabled and
    // gets the other note text. A value the read did not bring shows as Disabled.
    for (int i = 0; i < 2; ++i) {
        switches[i].first->setEnabled(supported[i]);
        switches[i].second->setText(
            LangText(supported[i] ? L("Lang_All_00010024_11") : L("Lang_All_00010023_11")));
        setSwitch(switches[i].first, values[i].value_or(false));
    }
    // An incomplete reading still shows whatever was read, but it reports an error and emits
    // readFinished(false).
    if (!reading.complete && m_dialogs)
        m_dialogs->ShowErrorBox(title, LangText(L("_Err_ReadData")));
    emit readFinished(reading.complete);
}

// A row left unchecked leaves its optional field empty, and hidden rows are skipped. A disabled
// switch group, one the printer does not support, is not sent at all.
IdentityRequest TForm5::request() const
{
    IdentityRequest r;
    if (chkPrtName->isChecked())
        r.model = cmbZHeadClose->currentText();
    if (CheckBox1->isChecked())
        r.maker = ComboBox1->currentText();
    if (CheckBox2->isChecked() && !CheckBox2->isHidden())
        r.printer = ComboBox2->currentText();
    if (CheckBox3->isChecked() && !CheckBox3->isHidden())
        r.headMaker = ComboBox3->currentText();
    if (gpbSW_Eth->isEnabled())
        r.ethernetInfo = switchOn(gpbSW_Eth);
    if (gpbSW_Com->isEnabled())
        r.serialInfo = switchOn(gpbSW_Com);
    return r;
}

void TForm5::btnIPOKClick()
{
    const QString title = LangText(L("_MSG_Title_Error"));
    // A checked model row must name a model; otherwise nothing is sent.
    if (chkPrtName->isChecked() && cmbZHeadClose->currentText().isEmpty()) {
        if (m_dialogs)
            m_dialogs->ShowErrorBox(title, ModelNameEmpty);
        return;
    }
    const IdentityRequest wanted = request();
    // IdentityRefusal gets a translator for its keys. A non-empty text means the request is
    // refused and is shown as it is.
    if (const QString refusal = IdentityRefusal(wanted, [](const QString &key) { return LangText(key); });
        !refusal.isEmpty()) {
        if (m_dialogs)
            m_dialogs->ShowErrorBox(title, refusal);
        return;
    }
    // SettingsApplied is set before the job is started and stays set afterwards.
    SettingsApplied = true;
    btnIPOK->setEnabled(false);
    auto result = std::make_shared<IdentityWriteResult>();
    const PageEnv env = m_env;
    // The button stays disabled while the write runs. If Run returns false, no job was started, so
    // the button is enabled again here; otherwise writeEnded enables it.
    if (!m_jobs.Run([env, wanted, result] { *result = WriteIdentity(Cmd(), env, wanted); }, this,
                    [this, result] { writeEnded(*result); }, QStringLiteral("identity write")))
        btnIPOK->setEnabled(true);
}

void TForm5::writeEnded(const IdentityWriteResult &result)
{
    btnIPOK->setEnabled(true);
    // A write counts as done only if the port opened, the printer answered and no key is listed as
    // failed.
    const bool written = result.portOpened && result.answered && result.failed.isEmpty();
    if (m_dialogs) {
        if (!result.portOpened) {
            m_dialogs->ShowErrorBox(LangText(L("_MSG_Title_Error")), LangText(L("_Err_OpenPort")));
        } else if (!written) {
            QStringList rows;
            for (const QString &key : result.failed)
                rows.append(LangText(key).isEmpty() ? key : LangText(key));
            // When the printer did not answer but no key failed, the general I/O error text is
            // used instead of a list.
            const QString which = rows.isEmpty()
                                      ? LangText(L("FormDownloadFont_ErrIO"))
                                      : LangText(L("Lang_Identity_NotWritten")).arg(rows.join(L(", ")));
            m_dialogs->ShowErrorBox(LangText(L("_MSG_Title_Error")),
                                    WriteFailedText + QLatin1Char('\n') + which);
        } else {
            m_dialogs->ShowInfoBox(WriteSucceededText);
        }
    }
    // The signal is emitted even when there is no dialog object to show messages.
    emit writeFinished(written);
}
