/*
 * Parallel port dialog: one combo of LptDialogModel::Ports() whose index is mirrored into the
 * model, reset by ResetForShowing before each showing, and confirmed as PortTypeLpt with
 * BuildSetting's text.
 */
#include "TfrmLPTSet.h"

#include "lang/LangFile.h"
#include "connect/PortSelection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

TfrmLPTSet::TfrmLPTSet(QWidget *parent) : PortDialogFrame(QStringLiteral("frmLPTSet"), parent)
{
    cbbLPT = new QComboBox(this);
    cbbLPT->setObjectName(QStringLiteral("cbbLPT"));
    cbbLPT->addItems(LptDialogModel::Ports());
    // Every change of selection writes straight into the model that BuildSetting reads.
    connect(cbbLPT, &QComboBox::currentIndexChanged, this, [this](int i) { m_model.port = i; });
    connect(btnOK, &QPushButton::clicked, this, &TfrmLPTSet::btnOKClick);
    auto *rows = new QFormLayout;
    rows->addRow(cbbLPT);
    FinishLayout(rows);
}

void TfrmLPTSet::BeforeShowing()
{
    // The model is reset first so that the combo shows the reset port.
    m_model.ResetForShowing();
    cbbLPT->setCurrentIndex(m_model.port);
}

void TfrmLPTSet::ApplyTexts()
{
    setWindowTitle(LangText(QStringLiteral("FormLPT_Caption")));
}

void TfrmLPTSet::btnOKClick()
{
    Confirm(PortTypeLpt, m_model.BuildSetting());
}
