/*
 * Assembles the Files page and routes results between its parts. A finished download arrives
 * through the group's downloaded signal, updates the matching column from the names the printer
 * reported, and is followed by a fresh space query. Space readings, from RefreshSpace or from the
 * window's page switch, go through ShowSpace, which keeps the last good reading so ApplyTexts can
 * reword the line after a language change.
 */
#include "files/FilesPage.h"

#include "files/AutoTemplateColumn.h"
#include "files/DownloadGroup.h"
#include "files/StoredFilesColumn.h"

#include "files/AutoTemplates.h"
#include "files/FreeSpace.h"
#include "files/StorageAction.h"
#include "files/StorageSpace.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "lang/LangFile.h"
#include "protocol/CommandLayer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

// m_env is declared before the child pointers, so it is already set when each child copies it.
FilesPage::FilesPage(FilesEnv env, QWidget *parent)
    : QWidget(parent), m_env(std::move(env)), m_download(new DownloadGroup(m_env, true, this)),
      m_images(new StoredFilesColumn(m_env, StoredFilesColumn::ImageNames, this)),
      m_templates(new StoredFilesColumn(m_env, StoredFilesColumn::TemplateNames, this)),
      m_autoTemplates(new AutoTemplateColumn(m_env, this)), m_lblSpace(new QLabel(this))
{
    setObjectName(QStringLiteral("FilesPage"));
    m_lblSpace->setObjectName(QStringLiteral("lblSpace_File"));
    m_lblSpace->hide(); // shown by the first space query that succeeds
    auto *columns = new QHBoxLayout;
    columns->addWidget(m_images);
    columns->addWidget(m_templates);
    columns->addWidget(m_autoTemplates);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_download);
    layout->addWidget(m_lblSpace);
    layout->addLayout(columns, 1);
    connect(m_download, &DownloadGroup::downloaded, this, &FilesPage::downloaded);
}

void FilesPage::ApplyTexts()
{
    m_download->ApplyTexts();
    m_images->ApplyTexts();
    m_templates->ApplyTexts();
    m_autoTemplates->ApplyTexts();
    if (m_lastSpace.ok) {
        // The line is rebuilt from the stored figures: freeShown fills slot 0 of SpaceInfo and
        // usedShown slot 1.
        m_lastSpace.line =
            FillFirst(FillFirst(LangText(QStringLiteral("SpaceInfo")), 0, m_lastSpace.freeShown), 1,
                      m_lastSpace.usedShown);
        m_lblSpace->setText(m_lastSpace.line);
        emit spaceShown(m_lastSpace.line);
    }
}

void FilesPage::ConfigureForModel()
{
    const StoragePrinter printer = m_env.printer();
    const bool offered = AutoTemplatesOffered(printer);
    // The reduced model limits the download types to templates and disables the image column.
    m_download->ConfigureForPrinter(offered, printer.reduced);
    m_autoTemplates->SetOffered(offered);
    m_images->setEnabled(!printer.reduced);
}

void FilesPage::ShowSpace(const SpaceReading &reading)
{
    // Notes are shown even for a failed reading, which then leaves the previous line and
    // m_lastSpace untouched.
    for (const QString &note : reading.notes) {
        if (m_env.dialogs)
            m_env.dialogs->ShowInfoBox(note);
    }
    if (!reading.ok)
        return;
    m_lastSpace = reading;
    m_lblSpace->setText(reading.line);
    m_lblSpace->show();
    emit spaceShown(reading.line);
}

void FilesPage::RefreshSpace()
{
    auto reading = std::make_shared<SpaceReading>();
    PrinterJob job;
    job.name = QStringLiteral("storage space");
    job.queueWhenBusy = true;
    job.run = [printer = m_env.printer(), reading](JobContext &) {
        return RunOnStoragePort(Cmd(), printer, [reading](CommandLayer &cmd, const StoragePrinter &p) {
            *reading = GetSpace(cmd, p, FreeSpace());
            return JobResult();
        });
    };
    // The reading is filled on the printer thread and read only here, so a failed job shows
    // nothing.
    job.succeeded = [this, reading] { ShowSpace(*reading); };
    m_env.jobs->Start(std::move(job), this);
}

void FilesPage::downloaded(const QString &kind, const QStringList &storedNames)
{
    // Read once on the GUI thread and passed to ShowStored, where only the template column uses
    // it.
    const int generation = m_env.jobs->Snapshot().protocolGeneration;
    if (kind == QLatin1String("bitmaps"))
        m_images->ShowStored(storedNames, generation);
    else if (kind == QLatin1String("labels"))
        m_templates->ShowStored(storedNames, generation);
    else if (kind == QLatin1String("autoform"))
        m_autoTemplates->btnGetAutoTmpClick(); // the list and the switch, as the page asks them
    // Every kind, including an unknown one, ends with a space refresh.
    RefreshSpace();
}
