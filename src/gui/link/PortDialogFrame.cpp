/*
 * Builds the frame shared by the port dialogs. The constructor makes OK and Cancel, FinishLayout
 * stacks a subclass's rows above them, and ShowModal runs the subclass's BeforeShowing and
 * ApplyTexts hooks before exec. A subclass's own OK handler ends in Confirm, which passes the
 * type, the setting text and the model name to the SetConfirmed callback and then accepts.
 * NumberKeyFilter, installed on a field, swallows typed keys that CheckImportNumber rejects.
 */
#include "PortDialogFrame.h"

#include "../lang/LanguageFont.h"

#include "base/ProgramFolder.h"
#include "lang/LangFile.h"
#include "link/PortDialogModels.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

PortDialogFrame::PortDialogFrame(const QString &objectName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setModal(true);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // The default button, so Enter inside the dialog presses OK unless a field's filter swallows
    // that key first.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Only Cancel is wired here; each subclass connects OK to its own handler, which must end in
    // Confirm.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    const QString icon = ProgramFolder() + QStringLiteral("icon/icon16.ico");
    if (QFileInfo::exists(icon))
        setWindowIcon(QIcon(icon));
}

void PortDialogFrame::FinishLayout(QLayout *body)
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed single border
}

int PortDialogFrame::ShowModal()
{
    // The subclass's start state is set before its texts, so ApplyTexts can read it; size and
    // centring come last because new texts change the size.
    BeforeShowing();
    ApplyTexts();
    btnOK->setText(LangText(QStringLiteral("FormCOM_btnOK")));
    btnCancel->setText(LangText(QStringLiteral("FormCOM_btnCancel")));
    ApplyLanguageFont(this);
    adjustSize();
    if (QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    return exec();
}

void PortDialogFrame::Confirm(int typeId, const QString &setting)
{
    // The callback is optional; the dialog is accepted either way.
    if (m_confirmed)
        m_confirmed(typeId, setting, m_model);
    accept();
}

bool NumberKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Only typed characters are judged; Tab and the arrows move as usual.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->text().isEmpty())
        return false;
    int code = key->text().at(0).unicode();
    if (key->key() == Qt::Key_Backspace)
        code = 8;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        code = 13;
    else if (key->key() == Qt::Key_Delete)
        code = 127;
    // Returning true consumes the key, so a code CheckImportNumber rejects never reaches the
    // field.
    return !CheckImportNumber(code);
}
