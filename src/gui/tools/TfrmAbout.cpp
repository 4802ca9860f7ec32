/*
 * Builds the about dialog from AboutTexts and an optional logo file, laid out on a grid. The
 * home-page label is a LinkLabel whose click calls lblWS1Click. That method opens the label's text
 * through openUrl only when IsWebAddress accepts it. openUrl defaults to QDesktopServices and can
 * be replaced.
 */
#include "tools/TfrmAbout.h"

#include "lang/LangFile.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace {

/// The home-page label acts as a link: a click anywhere on it opens the address.
class LinkLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // When unset, a click does nothing beyond QLabel's own handling.
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // QLabel's own release handling runs before the callback.
        QLabel::mouseReleaseEvent(event);
        if (clicked)
            clicked();
    }
};

} // namespace

// openUrl starts out as QDesktopServices::openUrl, so tests can swap in their own opener.
TfrmAbout::TfrmAbout(const AboutTexts &texts, const QString &logo, QWidget *parent)
    : QDialog(parent), openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(texts.caption);
    auto *grid = new QGridLayout(this);
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Image1 = label("Image1", QString());
    Image1->setFixedSize(210, 124);
    Image1->setScaledContents(true);
    // The logo is loaded only for a non-empty path to an existing file. Otherwise the 210 by 124
    // label stays blank.
    if (!logo.isEmpty() && QFileInfo::exists(logo))
        Image1->setPixmap(QPixmap(logo));
    lblUnit = label("lblUnit", texts.name);
    lblVersion = label("lblVersion", texts.version);
    lblCR = label("lblCR", texts.legal);
    lblCR->setWordWrap(true);
    lblWS = label("lblWS", texts.webLabel);
    auto *link = new LinkLabel(texts.web, this);
    link->setObjectName(QStringLiteral("lblWS1"));
    link->setCursor(Qt::PointingHandCursor);
    link->clicked = [this] { lblWS1Click(); };
    lblWS1 = link;
    lblE = label("lblE", texts.mailLabel);
    lblE1 = label("lblE1", texts.mail);
    lblT = label("lblT", texts.phoneLabel);
    lblT1 = label("lblT1", texts.phone);
    btnClose = new QPushButton(LangText(QStringLiteral("FormRTC_btnClose")), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    // The image spans grid rows 0 to 3 of the first column. The name, version and legal text take
    // columns 1 and 2 of rows 0 to 2.
    grid->addWidget(Image1, 0, 0, 4, 1);
    grid->addWidget(lblUnit, 0, 1, 1, 2);
    grid->addWidget(lblVersion, 1, 1, 1, 2);
    grid->addWidget(lblCR, 2, 1, 1, 2);
    grid->addWidget(lblWS, 4, 0);
    grid->addWidget(lblWS1, 4, 1, 1, 2);
    grid->addWidget(lblE, 5, 0);
    grid->addWidget(lblE1, 5, 1, 1, 2);
    grid->addWidget(lblT, 6, 0);
    grid->addWidget(lblT1, 6, 1, 1, 2);
    grid->addWidget(btnClose, 7, 2);
}

bool TfrmAbout::lblWS1Click()
{
    // Returns false for text that is not a web address. Otherwise it returns whatever openUrl
    // reports.
    const QString address = lblWS1->text().trimmed();
    if (!IsWebAddress(address))
        return false;
    return openUrl(QUrl(address));
}
