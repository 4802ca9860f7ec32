/*
 * Builds the firmware page's version check group: two read-only edits for the printer's current
 * version and for the latest offered one, and a button that hands them to StartVersionCheck. The
 * showNewer and query members are passed on each click, so a test that replaces them before
 * clicking changes what the check asks and shows. ApplyTexts reads every caption from
 * ScreenEnv::text and is called once at the end of the constructor.
 */
#include "firmware/CheckPrtFwVerGroup.h"

#include "../app/StatusLine.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CheckPrtFwVerGroup::CheckPrtFwVerGroup(ScreenEnv env, QWidget *parent)
    : QGroupBox(parent), m_env(std::move(env))
{
    setObjectName(QStringLiteral("grpCheckPrtFwVer"));
    lblPFwCurrVer = new QLabel(this);
    edtPFwCurrVer = new QLineEdit(this);
    lblPFwLastOutVer = new QLabel(this);
    edtPFwLastOutVer = new QLineEdit(this);
    btnChkPrtFwVer = new QPushButton(this);
    edtPFwCurrVer->setObjectName(QStringLiteral("edtPFwCurrVer"));
    edtPFwLastOutVer->setObjectName(QStringLiteral("edtPFwLastOutVer"));
    btnChkPrtFwVer->setObjectName(QStringLiteral("btnChkPrtFwVer"));
    // Read-only: the check fills both edits, the user does not.
    for (QLineEdit *edit : {edtPFwCurrVer, edtPFwLastOutVer})
        edit->setReadOnly(true);
    // "A newer firmware exists: V2.1" is said again in a new language.
    MarkAsStatusLine(edtPFwLastOutVer);
    auto *grid = new QGridLayout(this);
    grid->addWidget(lblPFwCurrVer, 0, 0);
    grid->addWidget(edtPFwCurrVer, 0, 1);
    grid->addWidget(lblPFwLastOutVer, 1, 0);
    grid->addWidget(edtPFwLastOutVer, 1, 1);
    // The button spans both rows in the third column.
    grid->addWidget(btnChkPrtFwVer, 0, 2, 2, 1);
    connect(btnChkPrtFwVer, &QPushButton::clicked, this, [this] { btnChkPrtFwVerClick(); });
    ApplyTexts();
}

void CheckPrtFwVerGroup::ApplyTexts()
{
    setTitle(ScreenEnv::text(QStringLiteral("grpCheckPrtFwVer")));
    lblPFwCurrVer->setText(ScreenEnv::text(QStringLiteral("lblPFwCurrVer")));
    lblPFwLastOutVer->setText(ScreenEnv::text(QStringLiteral("lblPFwLastOutVer")));
    btnChkPrtFwVer->setText(ScreenEnv::text(QStringLiteral("btnChkPrtFwVer")));
}

void CheckPrtFwVerGroup::btnChkPrtFwVerClick()
{
    // The controls give this group as the window for the cursors and as the newer-firmware
    // dialog's parent, plus the key whose text frames the latest version.
    StartVersionCheck(
        m_env,
        {this, btnChkPrtFwVer, edtPFwCurrVer, edtPFwLastOutVer, QStringLiteral("Lang_All_00210068_11")},
        showNewer, query);
}
