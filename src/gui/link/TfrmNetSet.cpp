/*
 * Network dialog: four address fields and a port field, all sharing one NumberKeyFilter and backed
 * by NetDialogModel. ShowSetting copies a setting into the model and the fields only when
 * LoadSetting accepts it. OK copies the five field texts back into the model and confirms as
 * PortTypeEth with BuildSetting's text.
 */
#include "TfrmNetSet.h"

#include "connect/PortSelection.h"
#include "lang/LangFile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmNetSet::TfrmNetSet(QWidget *parent)
    : PortDialogFrame(QStringLiteral("frmNetSet"), parent), m_numbersOnly(new NumberKeyFilter(this))
{
    txtIP1 = field("txtIP1", m_model.ip[0]);
    txtIP2 = field("txtIP2", m_model.ip[1]);
    txtIP3 = field("txtIP3", m_model.ip[2]);
    txtIP4 = field("txtIP4", m_model.ip[3]);
    // The fields start from the model's strings; this one holds the port.
    edtSubnetMask = field("edtSubnetMask", m_model.port);
    edtSubnetMask->setMaximumWidth(64);
    lblIP = new QLabel(this);
    lblIP->setObjectName(QStringLiteral("lblIP"));
    lblPort = new QLabel(this);
    lblPort->setObjectName(QStringLiteral("lblPort"));

    auto *address = new QHBoxLayout;
    // A dot label goes between parts, none after the fourth.
    for (QLineEdit *part : {txtIP1, txtIP2, txtIP3, txtIP4}) {
        part->setMaximumWidth(44);
        address->addWidget(part);
        if (part != txtIP4)
            address->addWidget(new QLabel(QStringLiteral("."), this));
    }
    auto *rows = new QFormLayout;
    rows->addRow(lblIP, address);
    rows->addRow(lblPort, edtSubnetMask);
    connect(btnOK, &QPushButton::clicked, this, &TfrmNetSet::btnIPOKClick);
    FinishLayout(rows);
}

QLineEdit *TfrmNetSet::field(const char *name, const QString &text)
{
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(QLatin1String(name));
    // Key presses reach the filter before the field, so only accepted keys are typed.
    edit->installEventFilter(m_numbersOnly);
    return edit;
}

void TfrmNetSet::ApplyTexts()
{
    setWindowTitle(LangText(QStringLiteral("FormETH_Caption")));
    lblIP->setText(LangText(QStringLiteral("lblIP")));
    lblPort->setText(LangText(QStringLiteral("FormETH_lblPort")));
}

void TfrmNetSet::ShowSetting(const QString &setting)
{
    // A setting LoadSetting refuses leaves both the model and the fields as they were.
    if (!m_model.LoadSetting(setting))
        return;
    QLineEdit *const parts[] = {txtIP1, txtIP2, txtIP3, txtIP4};
    for (int i = 0; i < 4; ++i)
        parts[i]->setText(m_model.ip[i]);
    edtSubnetMask->setText(m_model.port);
}

// Unlike the other dialogs, the fields are not mirrored as the user types; the model takes their
// text only here.
void TfrmNetSet::btnIPOKClick()
{
    // Values outside 0 to 255 go on as typed: the transport refuses what it cannot use.
    m_model.ip[0] = txtIP1->text();
    m_model.ip[1] = txtIP2->text();
    m_model.ip[2] = txtIP3->text();
    m_model.ip[3] = txtIP4->text();
    m_model.port = edtSubnetMask->text();
    // BuildSetting sees the texts just copied.
    Confirm(PortTypeEth, m_model.BuildSetting());
}
