/*
 * A frameless, topmost tool window whose single label shows the waiting text from the language
 * object. ApplyTexts reads the text again and resizes the window. ShowCentered resizes it, centres
 * it on the primary screen and raises it. HideAway moves it up to HiddenTop before hiding it.
 */
#include "TfrmWaiting.h"

#include "app/AppContext.h"
#include "lang/TConstLangV.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

TfrmWaiting::TfrmWaiting(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmWaiting"));
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMargin(16);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    // The window has no frame, so the border and background are drawn on the label by the style
    // sheet.
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid palette(dark); background: palette(window); }"));
    ApplyTexts();
}

void TfrmWaiting::ApplyTexts()
{
    // With no language object loaded the label is left empty.
    m_label->setText(ConstLangV() ? ConstLangV()->Text(QStringLiteral("Lang_Word_Waiting")) : QString());
    adjustSize();
}

void TfrmWaiting::ShowCentered()
{
    // The window is sized before it is moved, so the centring uses its final size.
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
}

void TfrmWaiting::HideAway()
{
    // Window managers may keep a window on screen whatever its position; hiding it
    // as well makes sure it is gone.
    move(x(), HiddenTop);
    hide();
}
