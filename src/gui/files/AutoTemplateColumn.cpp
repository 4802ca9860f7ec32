/*
 * A column with the printer's auto templates and four buttons: get the list, print, delete and
 * switch auto labels. Every button builds a PrinterJob whose run lambda wraps one command in
 * RunOnStoragePort on the printer thread. Where a job has a succeeded callback, it updates the
 * column from the AutoResult it shares with the job. m_list keeps the names and the shown captions
 * in parallel, one entry per list row, and selectedName looks the current row up in it. The
 * buttons work only while the column is offered and no job is busy; the list only needs the column
 * to be offered.
 */
#include "files/AutoTemplateColumn.h"

#include "files/StorageAction.h"

#include "base/PrinterJobs.h"
#include "protocol/CommandLayer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace
{

// `deleted` starts true, so a job that only fills `list` never counts as a failed deletion; only
// the delete job overwrites it.
struct AutoResult {
    std::optional<AutoTemplateList> list;
    bool deleted = true;
};

// The button starts without a caption; ApplyTexts sets it.
QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

AutoTemplateColumn::AutoTemplateColumn(FilesEnv env, QWidget *parent)
    : QWidget(parent), lsbAutoTmp(new QListWidget(this)), btnGetAutoTmp(button(this, "btnGetAutoTmp")),
      btnPrintAutoTmp(button(this, "btnPrintAutoTmp")), btnDeleteAutoTmp(button(this, "btnDeleteAutoTmp")),
      btnSwitchAutoform(button(this, "btnSwitchAutoform")), m_env(std::move(env)), m_title(new QLabel(this))
{
    lsbAutoTmp->setObjectName(QStringLiteral("lsbAutoTmp"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_title);
    column->addWidget(lsbAutoTmp, 1);
    for (QPushButton *b : {btnGetAutoTmp, btnPrintAutoTmp, btnDeleteAutoTmp, btnSwitchAutoform})
        column->addWidget(b);
    connect(btnGetAutoTmp, &QPushButton::clicked, this, &AutoTemplateColumn::btnGetAutoTmpClick);
    connect(btnPrintAutoTmp, &QPushButton::clicked, this, &AutoTemplateColumn::btnPrintAutoTmpClick);
    connect(btnDeleteAutoTmp, &QPushButton::clicked, this, &AutoTemplateColumn::btnDeleteAutoTmpClick);
    connect(btnSwitchAutoform, &QPushButton::clicked, this, &AutoTemplateColumn::btnSwitchAutoformClick);
    // The busy state is stored and combined with m_offered in updateEnabled, so neither signal
    // overrides the other.
    connect(m_env.jobs, &PrinterJobs::busyChanged, this, [this](bool busy) {
        m_busy = busy;
        updateEnabled();
    });
    ApplyTexts();
}

void AutoTemplateColumn::ApplyTexts()
{
    m_title->setText(FilesEnv::text("gpbAutoTmp"));
    btnGetAutoTmp->setText(FilesEnv::text("btnGetAutoTmp"));
    btnPrintAutoTmp->setText(FilesEnv::text("btnPrintAutoTmp"));
    btnDeleteAutoTmp->setText(FilesEnv::text("btnDeleteAutoTmp"));
    // Re-setting the switch caption from m_switchOn keeps it matching the current state in the new
    // language.
    setSwitchCaption(m_switchOn);
}

void AutoTemplateColumn::setSwitchCaption(bool on)
{
    // m_switchOn records the state the caption shows, and the next switch click toggles from it.
    m_switchOn = on;
    btnSwitchAutoform->setText(FilesEnv::text(on ? "btnSwitchAutoform2" : "btnSwitchAutoform1"));
}

void AutoTemplateColumn::SetOffered(bool offered)
{
    m_offered = offered;
    updateEnabled();
}

void AutoTemplateColumn::updateEnabled()
{
    // Example: offered but busy gives four disabled buttons while the list stays selectable.
    for (QPushButton *b : {btnGetAutoTmp, btnPrintAutoTmp, btnDeleteAutoTmp, btnSwitchAutoform})
        b->setEnabled(m_offered && !m_busy);
    lsbAutoTmp->setEnabled(m_offered);
}

void AutoTemplateColumn::ShowList(const AutoTemplateList &stored)
{
    // The stored list replaces m_list and every row. The switch caption changes only when the
    // reply carries a switch state.
    m_list = stored;
    lsbAutoTmp->clear();
    lsbAutoTmp->addItems(stored.shown);
    if (stored.switchOn)
        setSwitchCaption(*stored.switchOn);
}

QString AutoTemplateColumn::selectedName() const
{
    return m_env.selectedName(lsbAutoTmp, m_list.names, "msgSM");
}

void AutoTemplateColumn::btnGetAutoTmpClick()
{
    auto result = std::make_shared<AutoResult>();
    PrinterJob job;
    job.name = QStringLiteral("auto template list");
    job.queueWhenBusy = true; // also asked at the end of a download
    job.run = [printer = m_env.printer(), result](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [result](CommandLayer &cmd, const StoragePrinter &p) {
            // A refresh that brings nothing leaves `list` empty, and the job still succeeds.
            result->list = RefreshAutoTemplates(cmd, p);
            return JobResult();
        });
    };
    job.succeeded = [this, result] {
        if (result->list) // a reply that brought nothing changes nothing
            ShowList(*result->list);
    };
    m_env.jobs->Start(std::move(job), this);
}

void AutoTemplateColumn::btnPrintAutoTmpClick()
{
    // An empty name ends the click before any job.
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    PrinterJob job;
    job.name = QStringLiteral("print auto template");
    job.run = [printer = m_env.printer(), name](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [name](CommandLayer &cmd, const StoragePrinter &p) {
            if (PrintAutoTemplate(cmd, name))
                return JobResult();
            // A failed print becomes a PrinterError with the write-error text and the transport
            // result of the last command.
            return JobResult(PrinterError{p.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult});
        });
    };
    m_env.jobs->Start(std::move(job), this);
}

void AutoTemplateColumn::btnDeleteAutoTmpClick()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The row is taken at click time so the success handler can remove exactly that row.
    const int row = lsbAutoTmp->currentRow();
    auto result = std::make_shared<AutoResult>();
    PrinterJob job;
    job.name = QStringLiteral("delete auto template");
    job.run = [printer = m_env.printer(), name, result](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [name, result](CommandLayer &cmd, const StoragePrinter &p) {
            const AutoTemplateDeletion deletion = DeleteAutoTemplate(cmd, p, name);
            result->list = deletion.left;
            result->deleted = deletion.deleted;
            return JobResult();
        });
    };
    job.succeeded = [this, result, row, name] {
        // A returned list replaces everything. Without one, the row is removed only if it is still
        // in range and still holds the deleted name. Example: deleting "A" at row 2 after a
        // refresh moved "B" there removes nothing.
        if (result->list) {
            ShowList(*result->list);
        } else if (result->deleted && row < m_list.names.size() && m_list.names.at(row) == name) {
            // The printer holds no auto template any more.
            m_list.names.removeAt(row);
            m_list.shown.removeAt(row);
            // takeItem detaches the row from the widget, and delete frees the item.
            delete lsbAutoTmp->takeItem(row);
        }
        // The failure message replaces %s with the name, and it is shown even when a returned list
        // was displayed.
        if (!result->deleted)
            m_env.error(FilesEnv::text("Lang_Word_DeleteFileFail").replace(QLatin1String("%s"), name));
    };
    m_env.jobs->Start(std::move(job), this);
}

void AutoTemplateColumn::btnSwitchAutoformClick()
{
    // The caption changes before the command and stays when the command fails (the
    // failure is told on the job line).
    const bool on = !m_switchOn;
    setSwitchCaption(on);
    PrinterJob job;
    job.name = QStringLiteral("auto-label switch");
    // `on` is captured by value, so the job sends the state chosen at click time.
    job.run = [printer = m_env.printer(), on](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [on](CommandLayer &cmd, const StoragePrinter &p) {
            if (SetAutoformSwitch(cmd, p, on))
                return JobResult();
            return JobResult(PrinterError{p.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult});
        });
    };
    m_env.jobs->Start(std::move(job), this);
}
