/*
 * Builds one row per intelligent variable. Each row reads and writes its variable through
 * StartToolJob, handing its 1-based number to ReadIntelligentVar or WriteIntelligentVar on the
 * command layer. Results come back through shared pointers that the done callbacks read.
 * InstallIntelligentVars stacks rows 1 to IntelligentVarCount inside a scroll area that fills the
 * tab.
 */
#include "tools/TfraIntelligentVar.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"
#include "tools/IntelligentVars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

TfraIntelligentVar::TfraIntelligentVar(int row, const ToolContext &tools, QWidget *parent)
    : QWidget(parent), m_row(row), m_tools(tools)
{
    // Gives each row a distinct name; for example, row 3 becomes "TfraIntelligentVar3".
    setObjectName(QStringLiteral("TfraIntelligentVar%1").arg(row));
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    lblIntelligentVar = new QLabel(this);
    lblIntelligentVar->setObjectName(QStringLiteral("lblIntelligentVar"));
    txtIntelligentVar = new QLineEdit(this);
    txtIntelligentVar->setObjectName(QStringLiteral("txtIntelligentVar"));
    txtIntelligentVar->setMaxLength(IntelligentVarMaxLength);
    // The validator accepts only ASCII letters and digits, including the empty text. The length is
    // capped at IntelligentVarMaxLength.
    txtIntelligentVar->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), txtIntelligentVar));
    btnSetIntelligentVar = new QPushButton(this);
    btnSetIntelligentVar->setObjectName(QStringLiteral("btnSetIntelligentVar"));
    btnGetIntelligentVar = new QPushButton(this);
    btnGetIntelligentVar->setObjectName(QStringLiteral("btnGetIntelligentVar"));
    line->addWidget(lblIntelligentVar);
    line->addWidget(txtIntelligentVar, 1);
    line->addWidget(btnSetIntelligentVar);
    line->addWidget(btnGetIntelligentVar);
    connect(btnGetIntelligentVar, &QPushButton::clicked, this,
            &TfraIntelligentVar::btnGetIntelligentVarClick);
    connect(btnSetIntelligentVar, &QPushButton::clicked, this,
            &TfraIntelligentVar::btnSetIntelligentVarClick);
    ApplyTexts();
}

void TfraIntelligentVar::ApplyTexts()
{
    // The label text's "%s" is replaced directly by the row number, not filled through arg().
    lblIntelligentVar->setText(LangText(QStringLiteral("Lang_Word_IntelligentVar_21"))
                                   .replace(QLatin1String("%s"), QString::number(m_row)));
    btnSetIntelligentVar->setText(LangText(QStringLiteral("Lang_Word_Set")));
    btnGetIntelligentVar->setText(LangText(QStringLiteral("Lang_Word_Read")));
}

void TfraIntelligentVar::btnGetIntelligentVarClick()
{
    // The text and the got flag are shared between the job and its done callback. The row is
    // copied so the job never touches this widget.
    auto text = std::make_shared<QString>();
    auto got = std::make_shared<bool>(false);
    const int row = m_row;
    StartToolJob(
        m_tools, this, QStringLiteral("variable read"),
        [row, text, got] { return ReadIntelligentVar(Cmd(), row, *text, *got); },
        [this, text, got] {
            if (*got) // a read that brings nothing leaves the edit as it was
                txtIntelligentVar->setText(*text);
        },
        {btnGetIntelligentVar, btnSetIntelligentVar});
}

void TfraIntelligentVar::btnSetIntelligentVarClick()
{
    // A paste passes the key filter: the whole text is judged here.
    const QString text = txtIntelligentVar->text();
    // An empty fault means the text is acceptable. Otherwise the fault is shown in a box, when a
    // dialog service exists, and nothing is sent.
    if (const QString fault = IntelligentVarFault(text); !fault.isEmpty()) {
        if (m_tools.dialogs)
            m_tools.dialogs->ShowInfoBox(fault);
        return;
    }
    const int row = m_row;
    StartToolJob(
        m_tools, this, QStringLiteral("variable set"),
        [row, text] { return WriteIntelligentVar(Cmd(), row, text); },
        [this] {
            if (m_tools.dialogs)
                m_tools.dialogs->ShowInfoBox(SetSuccessText());
        },
        {btnGetIntelligentVar, btnSetIntelligentVar});
}

QList<TfraIntelligentVar *> InstallIntelligentVars(QWidget *tab, const ToolContext &tools)
{
    auto *box = new QScrollArea(tab);
    box->setObjectName(QStringLiteral("sboxIntelligentVar"));
    // A resizable scroll area makes the inner widget follow the area's width, so the edits stretch
    // with the tab.
    box->setWidgetResizable(true);
    auto *inner = new QWidget(box);
    auto *rows = new QVBoxLayout(inner);
    rows->setContentsMargins(4, 8, 4, 8);
    rows->setSpacing(4);
    QList<TfraIntelligentVar *> frames;
    // Rows are numbered from 1 up to and including IntelligentVarCount.
    for (int row = 1; row <= IntelligentVarCount; ++row) {
        frames.append(new TfraIntelligentVar(row, tools, inner));
        rows->addWidget(frames.last());
    }
    // The trailing stretch keeps the rows at the top when the tab is taller than they are.
    rows->addStretch(1);
    box->setWidget(inner);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    return frames;
}
