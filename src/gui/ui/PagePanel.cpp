/*
 * Builds a page frame stacked as a title, a "not connected" notice and a body that takes the spare
 * height, then fills their texts. ApplyTexts can run again to refresh all three texts. The notice
 * starts visible, matching m_connected being false, and stays so until SetConnected(true).
 */
#include "PagePanel.h"

#include "app/AppContext.h"
#include "lang/LangFile.h"
#include "lang/TConstLangV.h"
#include "lang/TextLists.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Texts come from the language store when it exists, else straight from the language file.
QString storeText(const char *key)
{
    return ConstLangV() ? ConstLangV()->Text(QLatin1String(key)) : LangText(QLatin1String(key));
}
} // namespace

PagePanel::PagePanel(const QString &objectName, const QString &titleKey, QWidget *parent)
    : QFrame(parent), m_titleKey(titleKey)
{
    setObjectName(objectName);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblPageTitle"));
    QFont big = m_title->font();
    // The title is 1.4 times the inherited size and bold, e.g. 9 pt becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_title->setFont(big);

    m_notice = new QFrame(this);
    m_notice->setObjectName(QStringLiteral("pnlNotConnected"));
    m_notice->setFrameShape(QFrame::StyledPanel);
    m_notice->setStyleSheet(QStringLiteral("#pnlNotConnected { background: #fff6df; border: 1px solid #d9b44a; }"));
    m_noticeTitle = new QLabel(m_notice);
    m_noticeTitle->setObjectName(QStringLiteral("lblNotConnected"));
    QFont bold = m_noticeTitle->font();
    bold.setBold(true);
    m_noticeTitle->setFont(bold);
    m_noticeText = new QLabel(m_notice);
    m_noticeText->setObjectName(QStringLiteral("lblNotConnectedHint"));
    m_noticeText->setWordWrap(true);
    auto *noticeLayout = new QVBoxLayout(m_notice);
    noticeLayout->addWidget(m_noticeTitle);
    noticeLayout->addWidget(m_noticeText);

    m_body = new QWidget(this);
    m_body->setObjectName(objectName + QStringLiteral("_body"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(m_title);
    layout->addWidget(m_notice);
    // Stretch 1 gives the body all spare height; the title and notice keep their natural size.
    layout->addWidget(m_body, 1);
    // Texts are set here already, so a new page has captions before any later text refresh.
    ApplyTexts();
}

QString PagePanel::Title() const
{
    return m_title->text();
}

void PagePanel::SetConnected(bool connected)
{
    m_connected = connected;
    m_notice->setVisible(!connected);
}

void PagePanel::ApplyTexts()
{
    // The title reuses the caption of the toolbar key m_titleKey, shaped by PictureButtonCaption.
    m_title->setText(PictureButtonCaption(LangText(m_titleKey)));
    m_noticeTitle->setText(storeText("Lang_Word_NotConnected"));
    m_noticeText->setText(storeText("Lang_Word_PageNotConnected"));
}
