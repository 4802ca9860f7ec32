/*
 * Provides a small modal dialog for the paper height and gap in millimetres, sent to the printer
 * as an advanced calibration. Both edits pass typed characters through an event filter that lets
 * editing keys through and accepts only characters CheckImportNumber allows. The texts and icon
 * are set from the language file each time the dialog is shown, so a language change shows up on
 * the next opening. Set sends the two texts as typed through a PrinterJobs job and closes the
 * dialog when the job ends.
 */
#include "TForm3.h"

#include "base/PrinterJobs.h"
#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "link/PortDialogModels.h"
#include "protocol/CommandLayer.h"
#include "status/TestPage.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Places the edit with an "mm" label to its right in a row that has no margins, so it lines up
// with the form's other fields.
QWidget *withUnit(QLineEdit *edit, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(QStringLiteral("mm"), row));
    return row;
}

} // namespace

TForm3::TForm3(PrinterJobs &jobs, QWidget *parent) : QDialog(parent), m_jobs(jobs)
{
    setObjectName(QStringLiteral("TForm3"));
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit7 = new QLineEdit(this);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    for (QLineEdit *edit : {Edit6, Edit7}) {
        // The tooltip only shows the range; typing is limited by the event filter.
        edit->setToolTip(QStringLiteral("0 -- 108 mm"));
        edit->installEventFilter(this);
    }
    btnSet = new QPushButton(this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetMinimumSize); // the dialog grows with its texts
    form->addRow(new QLabel(this), withUnit(Edit6, this));
    form->addRow(new QLabel(this), withUnit(Edit7, this));
    // Set sends and closes; Cancel closes without sending anything.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(btnSet, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel, QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    setMinimumWidth(320);
    connect(btnSet, &QPushButton::clicked, this, &TForm3::btnSetClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm3::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TForm3::FormShow()
{
    // The icon is set only if the file exists, so a missing icon leaves the default.
    const QString icon = ProgramFolder() + QStringLiteral("icon/icon16.ico");
    if (QFileInfo::exists(icon))
        setWindowIcon(QIcon(icon));
    setWindowTitle(LangText(QStringLiteral("btnAC")));
    // The labels are found by form row index, 0 for the paper height and 1 for the gap, so the
    // constructor's order of addRow calls must stay as it is.
    auto *form = qobject_cast<QFormLayout *>(layout());
    if (auto *label = qobject_cast<QLabel *>(form->itemAt(0, QFormLayout::LabelRole)->widget()))
        label->setText(LangText(QStringLiteral("FormAdvC_lblC_PaperHeight")));
    if (auto *label = qobject_cast<QLabel *>(form->itemAt(1, QFormLayout::LabelRole)->widget()))
        label->setText(LangText(QStringLiteral("FormAdvC_lblC_Gap")));
    btnSet->setText(LangText(QStringLiteral("btnSet")));
    btnCancel->setText(LangText(QStringLiteral("_Cancel")));
}

bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the key. Backspace has a non-printable text and passes, while a
    // printable character that CheckImportNumber rejects, such as "a", is dropped. Other events
    // and widgets go to QDialog.
    if (event->type() == QEvent::KeyPress && (watched == Edit6 || watched == Edit7)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Editing keys pass; typed characters only when they are digits.
        if (!text.isEmpty() && text.at(0).isPrint() && !CheckImportNumber(text.at(0).unicode()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm3::btnSetClick()
{
    // The texts are copied before the job starts and sent as typed, with no range check here.
    const QString paper = Edit6->text();
    const QString gap = Edit7->text();
    btnSet->setEnabled(false);
    // When the job finishes, the button is enabled again and the dialog closes. If Run returns
    // false, the button is enabled again and the dialog stays open.
    const bool started = m_jobs.Run([paper, gap] { SendAdvancedCalibration(Cmd(), paper, gap); }, this,
                                    [this] {
                                        btnSet->setEnabled(true);
                                        close();
                                    });
    if (!started)
        btnSet->setEnabled(true);
}
