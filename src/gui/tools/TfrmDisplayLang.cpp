/*
 * Lets the user pick a printer display language and sends it to the printer as one job. The
 * constructor fills the combo from the value-table entries, showing each entry's display text and
 * keeping its code as item data. btnSetClick reads that code, writes it on the printer thread
 * through StartToolJob, and shows the confirmation on the GUI thread only when the job succeeds.
 */
#include "tools/TfrmDisplayLang.h"

#include "base/AppDialogs.h"
#include "lang/LangFile.h"
#include "model/ValueList.h"
#include "tools/DisplayLanguage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmDisplayLang::TfrmDisplayLang(const ToolContext &tools, const QStringList &choices, QWidget *parent)
    : QDialog(parent), m_tools(tools)
{
    setObjectName(QStringLiteral("TfrmDisplayLang"));
    const QString caption = LangText(QStringLiteral("Lang_Vexel_00010007_11"));
    setWindowTitle(caption);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(caption, this));
    cmbDisplayLang = new QComboBox(this);
    cmbDisplayLang->setObjectName(QStringLiteral("cmbDisplayLang"));
    for (const QString &entry : choices)
        cmbDisplayLang->addItem(EntryDisplay(entry), EntryCode(entry));
    // No entry is preselected, so the user has to choose one; btnSetClick turns the resulting
    // index of -1 into a prompt instead of a job.
    cmbDisplayLang->setCurrentIndex(-1);
    layout->addWidget(cmbDisplayLang, 1);
    btnSet = new QPushButton(LangText(QStringLiteral("Lang_Word_Set")), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    layout->addWidget(btnSet);
    connect(btnSet, &QPushButton::clicked, this, &TfrmDisplayLang::btnSetClick);
}

void TfrmDisplayLang::btnSetClick()
{
    AppDialogs *dialogs = m_tools.dialogs;
    // With nothing chosen, the prompt names this window's caption and no job starts.
    if (cmbDisplayLang->currentIndex() < 0) {
        if (dialogs)
            dialogs->ShowMessageWindow(LangText(QStringLiteral("Lang_Word_PleaseSelect2"))
                                           .arg(LangText(QStringLiteral("Lang_Vexel_00010007_11"))));
        return;
    }
    const QString code = cmbDisplayLang->currentData().toString();
    // The printer is taken now, on the GUI thread, so the job works with the model and frame
    // family as they were at the click.
    const ToolPrinter printer = m_tools.printer();
    StartToolJob(
        m_tools, this, QStringLiteral("display language"),
        [printer, code] {
            JobResult result = WriteDisplayLanguage(Cmd(), printer, code);
            // The window's own warning says what the job line's failure means.
            if (result)
                result->message =
                    LangText(QStringLiteral("Lang_Vexel_00010009_11")) + QLatin1Char(' ') + result->message;
            return result;
        },
        [dialogs] {
            if (dialogs)
                dialogs->ShowMessageWindow(LangText(QStringLiteral("msgSSC")));
        },
        {btnSet, cmbDisplayLang});
}
