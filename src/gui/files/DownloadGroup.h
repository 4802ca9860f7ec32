#pragma once
// The download group of the Files page and of the auto-template frame: the file type,
// the chosen file, the printer language and image scale, and the download button that
// becomes the cancel button while the download runs on the printer thread.

#include "files/FilesEnv.h"

#include "base/PrinterJob.h"

#include <QStringList>
#include <QWidget>

class CommandLayer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct DownloadRequest;

class DownloadGroup : public QWidget
{
    Q_OBJECT
public:
    enum FileType { Image, Template, AutoTemplate };

    /// `offerImages`: the Files page offers images; the auto-template frame does not.
    DownloadGroup(FilesEnv env, bool offerImages, QWidget *parent = nullptr);

    void ApplyTexts();
    /// The model's rules: the auto-template entry only where offered, the template
    /// entry alone for the reduced model.
    void ConfigureForPrinter(bool autoTemplates, bool templatesOnly);
    FileType CurrentType() const;

    /// Fills txtFilePath from the file dialog (Button7), checking the name.
    void Button7Click();
    /// Starts the download, or cancels the running one.
    void btnDLFileClick();
    /// Takes `path` as the chosen file when its name may be sent; false after the box.
    bool ChooseFile(const QString &path);

    /// Run in the job before the download; a failure stops it (the frame refuses a name
    /// the printer already holds).
    std::function<JobResult(CommandLayer &, const StoragePrinter &, const DownloadRequest &)> preCheck;
    /// The file dialog; tests replace it.
    std::function<QString(const QString &filter)> openFile;

    QComboBox *cmbFileType;
    QLineEdit *txtFilePath;
    QPushButton *Button7;
    QComboBox *cmbPPL;
    QComboBox *cmbImageTimes;
    QPushButton *btnDLFile;

signals:
    /// A download ended well: its kind and the kind's list as the printer reports it.
    void downloaded(const QString &kind, const QStringList &storedNames);

private:
    QString kindOf(FileType type) const;
    QString fileFilter() const;
    void setDownloading(bool downloading);

    FilesEnv m_env;
    bool m_offerImages;
    bool m_downloading = false;
    QLabel *m_lblFileType;
    QLabel *m_lblFilePath;
    QLabel *m_lblPPL;
    QLabel *m_lblImageTimes;
};
