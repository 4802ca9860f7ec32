#include "fonts/FontDialogs.h"
#include "fonts/TfraDownPaperRollKey.h"

#include "base/PrinterJobs.h"
#include "lang/LangFile.h"

#include <QVBoxLayout>

namespace
{

/// A toolbar caption as a window caption: its framing ones removed, trimmed.
QString toolbarCaption(const QString &key)
{
    return LangText(key).remove(QLatin1Char('1')).trimmed();
}

} // namespace

TfrmDownFonts::TfrmDownFonts(const FontsFrameHost &host, QWidget *parent)
    : QDialog(parent), m_frame(new TfraDownFonts(host, TfraDownFonts::Way::TextFrames, this))
{
    setObjectName(QStringLiteral("frmDownFonts"));
    setWindowTitle(toolbarCaption(QStringLiteral("btnT_Fonts")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
}

// Closing does not leave a download running behind the closed dialog.
void TfrmDownFonts::reject()
{
    if (m_frame->Downloading())
        m_frame->btnDLFontClick();
    QDialog::reject();
}

TfrmDownPaperRollKey::TfrmDownPaperRollKey(const FontsFrameHost &host, int mode, QWidget *parent)
    : QDialog(parent), m_frame(new TfraDownPaperRollKey(host, mode, this))
{
    setObjectName(QStringLiteral("frmDownPaperRollKey"));
    const QString caption = KeyMediaTraitsOf(KeyMediaKindOf(mode)).captionKey;
    setWindowTitle(caption == QLatin1String("btnT_Fonts") ? toolbarCaption(caption) : LangText(caption));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    // A fixed border outside debug mode.
    if (!host.debugMode)
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmDownPaperRollKey::reject()
{
    if (m_frame->Downloading())
        m_frame->btnDLFontClick();
    QDialog::reject();
}
