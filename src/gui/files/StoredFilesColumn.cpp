/*
 * One list column of the Files page, used for stored images and stored templates alike; a Names
 * table picks the storage kind, object names, text keys and no-selection message. Every button
 * starts a PrinterJob that runs on the storage port and writes into a shared result. The job's
 * succeeded callback then calls fill, which keeps m_raw, the printer's names, beside the displayed
 * rows so a selected row maps back to the name the printer knows. Deletions replace the list with
 * what the printer still lists afterwards.
 */
#include "files/StoredFilesColumn.h"

#include "files/StorageAction.h"
#include "files/StoredFiles.h"

#include "base/PrinterJobs.h"
#include "protocol/CommandLayer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

// Fields run kind, title, list, get, print, deleteCur, deleteAll, noSelection; button strings are
// both object name and text key, title only a text key, list only an object name.
const StoredFilesColumn::Names StoredFilesColumn::ImageNames = {
    "bitmaps",       "gpbImage",       "lsbImage",       "btnGetAllImage",
    "btnPrintImage", "btnDelCurImage", "btnDelAllImage", "msgSI"};
const StoredFilesColumn::Names StoredFilesColumn::TemplateNames = {
    "labels",      "gpbTemplate",  "lsbTemplate",  "btnGetAllTmp",
    "btnPrintTmp", "btnDelCurTmp", "btnDelAllTmp", "msgSM"};

namespace
{

/// A list read on the printer thread, handed to the GUI thread.
struct ListResult {
    // Unset means no list was obtained, which differs from an empty list.
    std::optional<QStringList> raw;
    QStringList shown;
    QStringList refused;
};

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

StoredFilesColumn::StoredFilesColumn(FilesEnv env, const Names &names, QWidget *parent)
    : QWidget(parent), list(new QListWidget(this)), btnGet(button(this, names.get)),
      btnPrint(button(this, names.print)), btnDeleteCur(button(this, names.deleteCur)),
      btnDeleteAll(button(this, names.deleteAll)), m_env(std::move(env)), m_names(names),
      m_title(new QLabel(this))
{
    list->setObjectName(QLatin1String(names.list));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_title);
    column->addWidget(list, 1);
    for (QPushButton *b : {btnGet, btnPrint, btnDeleteCur, btnDeleteAll})
        column->addWidget(b);
    connect(btnGet, &QPushButton::clicked, this, &StoredFilesColumn::GetAllClick);
    connect(btnPrint, &QPushButton::clicked, this, &StoredFilesColumn::PrintClick);
    connect(btnDeleteCur, &QPushButton::clicked, this, &StoredFilesColumn::DeleteCurClick);
    connect(btnDeleteAll, &QPushButton::clicked, this, &StoredFilesColumn::DeleteAllClick);
    // All four buttons lock while any printer job runs.
    connect(m_env.jobs, &PrinterJobs::busyChanged, this, [this](bool busy) {
        for (QPushButton *b : {btnGet, btnPrint, btnDeleteCur, btnDeleteAll})
            b->setEnabled(!busy);
    });
    ApplyTexts();
}

void StoredFilesColumn::ApplyTexts()
{
    m_title->setText(FilesEnv::text(m_names.title));
    btnGet->setText(FilesEnv::text(m_names.get));
    btnPrint->setText(FilesEnv::text(m_names.print));
    btnDeleteCur->setText(FilesEnv::text(m_names.deleteCur));
    btnDeleteAll->setText(FilesEnv::text(m_names.deleteAll));
}

bool StoredFilesColumn::templates() const
{
    // The kind string alone decides template handling, so only the TemplateNames table gets
    // template display names.
    return qstrcmp(m_names.kind, "labels") == 0;
}

void StoredFilesColumn::fill(const QStringList &raw, const QStringList &shown)
{
    // selectedName maps a list row to m_raw at the same index, so raw and shown must stay row for
    // row.
    m_raw = raw;
    list->clear();
    list->addItems(shown);
}

void StoredFilesColumn::ShowStored(const QStringList &raw, int protocolGeneration)
{
    // Images are shown under their stored names; templates through ShownTemplateNames for this
    // printer and protocol generation.
    fill(raw, templates() ? ShownTemplateNames(raw, m_env.printer(), protocolGeneration) : raw);
}

QString StoredFilesColumn::selectedName() const
{
    return m_env.selectedName(list, m_raw, m_names.noSelection);
}

void StoredFilesColumn::GetAllClick()
{
    auto result = std::make_shared<ListResult>();
    const bool isTemplates = templates();
    PrinterJob job;
    job.name = QStringLiteral("storage list");
    // The printer and the template flag are captured on the GUI thread, so the job touches no
    // widget.
    job.run = [printer = m_env.printer(), result, isTemplates](JobContext &) {
        return RunOnStoragePort(Cmd(), printer,
                                [result, isTemplates](CommandLayer &cmd, const StoragePrinter &p) {
                                    if (isTemplates) {
                                        // An empty reply empties the template list.
                                        const TemplateList stored = ReadTemplateList(cmd, p);
                                        result->raw = stored.raw;
                                        result->shown = stored.shown;
                                    } else if ((result->raw = GetAllImages(cmd, p))) {
                                        result->shown = *result->raw;
                                    }
                                    return JobResult();
                                });
    };
    job.succeeded = [this, result] {
        if (result->raw) // an image list that brought nothing stays as it is
            fill(*result->raw, result->shown);
    };
    m_env.jobs->Start(std::move(job), this);
}

void StoredFilesColumn::PrintClick()
{
    // An empty name means the no-selection warning has already been shown.
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QString kind = QLatin1String(m_names.kind);
    PrinterJob job;
    job.name = QStringLiteral("print stored file");
    job.run = [printer = m_env.printer(), kind, name](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [kind, name](CommandLayer &cmd, const StoragePrinter &p) {
            if (PrintStoredFile(cmd, kind, name))
                return JobResult();
            // A failed print becomes a PrinterError with the write-data text and the transport's
            // last result.
            return JobResult(PrinterError{p.text(QStringLiteral("_Err_WriteData")), cmd.LastTransportResult});
        });
    };
    m_env.jobs->Start(std::move(job), this);
}

void StoredFilesColumn::DeleteCurClick()
{
    const QString name = selectedName();
    if (!name.isEmpty())
        deleteNames({name});
}

void StoredFilesColumn::DeleteAllClick()
{
    // Sends every name last read; an empty list starts no job.
    if (!m_raw.isEmpty())
        deleteNames(m_raw);
}

void StoredFilesColumn::deleteNames(const QStringList &names)
{
    auto result = std::make_shared<ListResult>();
    const QString kind = QLatin1String(m_names.kind);
    PrinterJob job;
    job.name = QStringLiteral("delete stored file");
    job.run = [printer = m_env.printer(), kind, names, result](JobContext &) {
        return RunOnStoragePort(
            Cmd(), printer, [kind, names, result](CommandLayer &cmd, const StoragePrinter &p) {
                // Reports the names the printer still lists afterwards and those it refused.
                const FileDeletion deletion = DeleteStoredFiles(cmd, p, kind, names);
                result->raw = deletion.left;
                // Template names are formatted on the printer thread with the command layer's own
                // generation.
                result->shown = kind == QLatin1String("labels")
                                    ? ShownTemplateNames(deletion.left, p, cmd.ProtocolGeneration)
                                    : deletion.left;
                result->refused = deletion.refused;
                return JobResult();
            });
    };
    // A row leaves only when the printer no longer lists it; a refused name is told.
    job.succeeded = [this, result] {
        // This job always sets raw, unlike a list read, so fill takes it directly.
        fill(*result->raw, result->shown);
        // Refused names, joined by commas, replace %s in the failure text: a.prn and b.prn give
        // 'a.prn,b.prn'.
        if (!result->refused.isEmpty())
            m_env.error(FilesEnv::text("Lang_Word_DeleteFileFail")
                            .replace(QLatin1String("%s"), result->refused.join(QLatin1Char(','))));
    };
    m_env.jobs->Start(std::move(job), this);
}
