/*
 * Builds the newer-firmware dialog: a label with the latest version put in place of "{0}", and a
 * button that hands the trimmed link to openUrl only when IsOpenableLink accepts it and otherwise
 * passes a message to refuse. Both hooks default to the system browser and an information box, and
 * both are public members.
 */
#include "firmware/TfrmCheckPrtFwVer.h"
#include "firmware/ScreenEnv.h"

#include "status/FirmwareVersionCheck.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TfrmCheckPrtFwVer::TfrmCheckPrtFwVer(const QString &latest, const QString &link, QWidget *parent)
    : QDialog(parent), m_link(link.trimmed())
{
    setObjectName(QStringLiteral("TfrmCheckPrtFwVer"));
    setWindowTitle(ScreenEnv::text(QStringLiteral("Lang_All_00210067_12")));
    pnlVer = new QLabel(
        ScreenEnv::text(QStringLiteral("Lang_All_00210068_11")).replace(QStringLiteral("{0}"), latest), this);
    pnlVer->setObjectName(QStringLiteral("pnlVer"));
    btnDownPrtFwVer = new QPushButton(ScreenEnv::text(QStringLiteral("Lang_All_00210069_11")), this);
    btnDownPrtFwVer->setObjectName(QStringLiteral("btnDownPrtFwVer"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlVer);
    layout->addWidget(btnDownPrtFwVer);
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    // The refusal box uses the dialog's own title as its caption.
    refuse = [this](const QString &text) { QMessageBox::information(this, windowTitle(), text); };
    connect(btnDownPrtFwVer, &QPushButton::clicked, this, [this] { btnDownPrtFwVerClick(); });
}

void TfrmCheckPrtFwVer::btnDownPrtFwVerClick()
{
    // A list service could hand out any text: only a web address goes to the browser.
    if (!IsOpenableLink(m_link)) {
        refuse(ScreenEnv::text(QStringLiteral("Lang_Fw_LinkNotOpened")));
        return;
    }
    // StrictMode makes QUrl mark malformed text as invalid instead of correcting it.
    openUrl(QUrl(m_link, QUrl::StrictMode));
}
