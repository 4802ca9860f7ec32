#pragma once
// The Files page (pnlFiles): the download group, the image, template and auto-template
// columns, and the storage space line. The page only gathers what its controls show and
// starts jobs; the storage core does the exchanges on the printer thread.

#include "files/FilesEnv.h"
#include "files/StorageSpace.h"

#include <QWidget>

class AutoTemplateColumn;
class DownloadGroup;
class QLabel;
class StoredFilesColumn;
struct SpaceReading;

class FilesPage : public QWidget
{
    Q_OBJECT
public:
    explicit FilesPage(FilesEnv env, QWidget *parent = nullptr);

    void ApplyTexts();
    /// The model's rules: auto templates where offered; the reduced model keeps only templates.
    void ConfigureForModel();
    /// Shows a space query's result (on the GUI thread): the line in lblSpace_File.
    void ShowSpace(const SpaceReading &reading);
    /// Asks the printer for its space again (a job of its own).
    void RefreshSpace();

    DownloadGroup *Download() const { return m_download; }
    StoredFilesColumn *Images() const { return m_images; }
    StoredFilesColumn *Templates() const { return m_templates; }
    AutoTemplateColumn *AutoTemplates() const { return m_autoTemplates; }
    QLabel *SpaceLabel() const { return m_lblSpace; }

signals:
    /// The space line changed (the Fonts page shows the same line).
    void spaceShown(const QString &line);

private:
    void downloaded(const QString &kind, const QStringList &storedNames);

    FilesEnv m_env;
    DownloadGroup *m_download;
    StoredFilesColumn *m_images;
    StoredFilesColumn *m_templates;
    AutoTemplateColumn *m_autoTemplates;
    QLabel *m_lblSpace;
    /// The last figures shown, so a language switch can say them again in its words.
    SpaceReading m_lastSpace;
};
