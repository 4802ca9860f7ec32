/*
 * Builds the key-mode frame: the fonts frame on the text-frame way, with the media kind taken from
 * mode, the list part hidden, and a ">>" button shown only in debug mode.
 */
#include "fonts/TfraDownPaperRollKey.h"

#include <QLayout>
#include <QPushButton>

TfraDownPaperRollKey::TfraDownPaperRollKey(const FontsFrameHost &host, int mode, QWidget *parent)
    : TfraDownFonts(host, Way::TextFrames, parent)
{
    setObjectName(QStringLiteral("fraDownPaperRollKey"));
    SetMediaKind(KeyMediaKindOf(mode));
    ListPart()->hide();
    btnUd = new QPushButton(QStringLiteral(">>"), this);
    btnUd->setObjectName(QStringLiteral("btnUd"));
    btnUd->setVisible(host.debugMode);
    layout()->addWidget(btnUd);
    connect(btnUd, &QPushButton::clicked, this, &TfraDownPaperRollKey::btnUdClick);
}

void TfraDownPaperRollKey::btnUdClick()
{
    ListPart()->setVisible(!ListPart()->isVisible());
    // The window resizes to fit the list part just shown or hidden.
    window()->adjustSize();
}
