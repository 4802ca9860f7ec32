/*
 * Builds the program's modal message window in code and places its children by hand. The
 * constructor creates the icon, the read-only text, the bottom bar and the buttons, sets the
 * minimum and first size, and centres the window on the primary screen. Each resize calls
 * placeButtons, which sets every child's geometry again from the current width and height. Show
 * builds a box on the stack, switches to the error icon and title when a caption is given, and
 * maps the dialog result to 1 or 0.
 */
#include "TfrmFormMsgBox.h"

#include "lang/LangFile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

TfrmFormMsgBox::TfrmFormMsgBox(const QString &text, bool withCancel, int minHeight, int minWidth,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormMsgBox"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(LangText(QStringLiteral("_MSG_Title_Message")));
    QFont tahoma = font();
    // Font fallback list: Tahoma first, then DejaVu Sans, then the family the dialog already had.
    tahoma.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), tahoma.family()});
    setFont(tahoma);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("imgIcon"));
    m_icon->setPixmap(
        style()
            ->standardIcon(withCancel ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation)
            .pixmap(IconSize, IconSize));

    m_mmoInfo = new QPlainTextEdit(this);
    m_mmoInfo->setObjectName(QStringLiteral("mmoInfo"));
    m_mmoInfo->setReadOnly(true);
    m_mmoInfo->setFrameShape(QFrame::NoFrame);
    m_mmoInfo->setBackgroundRole(QPalette::Window); // the face colour, so it reads as a label
    QPalette p = m_mmoInfo->palette();
    // The Base colour, which fills the text area, is set to the window colour so no white field
    // shows behind the text.
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    m_mmoInfo->setPalette(p);
    m_mmoInfo->setPlainText(text);

    m_bar = new QWidget(this);
    m_btnOk = new QPushButton(LangText(QStringLiteral("_OK")), m_bar);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel = new QPushButton(LangText(QStringLiteral("_Cancel")), m_bar);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setVisible(withCancel);
    for (QPushButton *b : {m_btnOk, m_btnCancel})
        b->setFixedSize(qMax(ButtonWidth, b->sizeHint().width()), ButtonHeight);
    // As the default button, OK is pressed by Enter.
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumSize(minWidth, minHeight);
    // The first size is at least 390 by 150; the defaults 396 by 113 give 396 by 150, while the
    // minimum stays 396 by 113.
    resize(qMax(390, minWidth), qMax(150, minHeight));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

int TfrmFormMsgBox::Show(const QString &text, bool withCancel, int minHeight, int minWidth, QWidget *parent,
                         const QString &caption)
{
    TfrmFormMsgBox box(text, withCancel, minHeight, minWidth, parent);
    if (!caption.isEmpty()) {
        box.setWindowTitle(caption);
        box.ShowAsError();
    }
    // Cancel, Escape and the close button all reject and give 0.
    return box.exec() == QDialog::Accepted ? 1 : 0;
}

void TfrmFormMsgBox::ShowAsError()
{
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(IconSize, IconSize));
}

void TfrmFormMsgBox::resizeEvent(QResizeEvent *event)
{
    // The base handler runs first, then every child is placed for the new size.
    QDialog::resizeEvent(event);
    placeButtons();
}

void TfrmFormMsgBox::placeButtons()
{
    const int w = width();
    // The icon at the top left, the text beside it with a margin all round.
    m_icon->setGeometry(Margin, Margin, IconSize, IconSize);
    const int textLeft = Margin + IconSize + Margin;
    // qMax(0, ...) keeps the text area's width and height from going negative when the window is
    // small.
    m_mmoInfo->setGeometry(textLeft, Margin, qMax(0, w - textLeft - Margin),
                           qMax(0, height() - BarHeight - Margin));
    m_bar->setGeometry(0, height() - BarHeight, w, BarHeight);
    // Centres the 25-high buttons in the 41-high bar: (41 - 25) / 2 = 8.
    const int top = (BarHeight - ButtonHeight) / 2;
    // isVisibleTo(this) rather than isVisible, because the first resize can come before the dialog
    // itself is shown.
    if (m_btnCancel->isVisibleTo(this)) {
        // The pair stands centred with a gap of 64 between OK and Cancel.
        const int okLeft = (w - m_btnOk->width() - m_btnCancel->width() - ButtonGap) / 2;
        m_btnOk->move(okLeft, top);
        m_btnCancel->move(okLeft + m_btnOk->width() + ButtonGap, top);
    } else {
        m_btnOk->move((w - m_btnOk->width()) / 2, top);
    }
}
