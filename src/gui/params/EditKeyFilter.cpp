#include "params/EditKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace
{

// The character a key press stands for in the filters' terms: the typed text, or the
// editing keys by their codes.
QChar keyCharOf(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
        return KeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    case Qt::Key_Delete:
        return KeyDelete;
    default:
        break;
    }
    return key->text().isEmpty() ? QChar() : key->text().at(0);
}

} // namespace

EditKeyFilter::EditKeyFilter(QLineEdit *edit, KeyFilter filter) : QObject(edit), m_filter(filter)
{
    edit->installEventFilter(this);
}

bool EditKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QChar c = keyCharOf(key);
    // Cursor movement, shortcuts and other keys without a character pass as they do
    // in any edit; only characters are judged.
    if (c.isNull() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    return !FilterAccepts(m_filter, c);
}

EditKeyFilter *GuardEdit(QLineEdit *edit, const QString &control)
{
    if (HasCheckValue(control)) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit,
                         [edit, control] { edit->setText(CheckValue(control, edit->text())); });
    }
    const KeyFilter filter = FilterOfControl(control);
    if (filter == KeyFilter::Any && control != QLatin1String("txtWName"))
        return nullptr;
    return new EditKeyFilter(edit, filter);
}
