/*
 * Builds the download row shared by the Files page and the auto-template frame, and drives one
 * download from it. The type combo holds FileType values as item data, so texts, filters and the
 * stored kind all follow the chosen type rather than its row. A chosen or typed path passes the
 * same name checks in ChooseFile. btnDLFileClick then takes the printer, language and scale on the
 * GUI thread and hands a PrinterJob to PrinterJobs, whose busyChanged signal locks the inputs.
 * While that job runs, m_downloading turns the download button into its cancel button until the
 * job's finished callback resets it.
 */
#include "files/DownloadGroup.h"

#include "files/AutoTemplates.h"
#include "files/DownloadNames.h"
#include "files/FileDownload.h"
#include "files/FreeSpace.h"
#include "files/ImageDownload.h"
#include "files/StorageAction.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "base/ProgramFolder.h"
#include "protocol/CommandLayer.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace
{

/// The converted picture is written beside the program, as the printer receives it.
QString convertedImagePath()
{
    // Every image download writes to this one file, and btnDLFileClick replaces the request's path
    // with it.
    return ProgramFolder() + QStringLiteral("CBT.bmp");
}

} // namespace

DownloadGroup::DownloadGroup(FilesEnv env, bool offerImages, QWidget *parent)
    : QWidget(parent), cmbFileType(new QComboBox(this)), txtFilePath(new QLineEdit(this)),
      Button7(new QPushButton(this)), cmbPPL(new QComboBox(this)), cmbImageTimes(new QComboBox(this)),
      btnDLFile(new QPushButton(this)), m_env(std::move(env)), m_offerImages(offerImages),
      m_lblFileType(new QLabel(this)), m_lblFilePath(new QLabel(this)), m_lblPPL(new QLabel(this)),
      m_lblImageTimes(new QLabel(this))
{
    setObjectName(QStringLiteral("gpbDLFiles"));
    cmbFileType->setObjectName(QStringLiteral("cmbFileType"));
    txtFilePath->setObjectName(QStringLiteral("txtFilePath"));
    Button7->setObjectName(QStringLiteral("Button7"));
    cmbPPL->setObjectName(QStringLiteral("cmbPPL"));
    cmbImageTimes->setObjectName(QStringLiteral("cmbImageTimes"));
    btnDLFile->setObjectName(QStringLiteral("btnDLFile"));
    cmbPPL->addItems(
        {QStringLiteral("ZPL"), QStringLiteral("DPL"), QStringLiteral("EPL"), QStringLiteral("TSPL")});
    cmbImageTimes->addItems({QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("2.0"),
                             QStringLiteral("2.5"), QStringLiteral("3.0")});
    // Fills the type combo before any text is set: with offerImages it holds Image, Template and
    // AutoTemplate, and without it Template and AutoTemplate.
    ConfigureForPrinter(true, false);
    // The scale applies only to images, so it is hidden wherever images are not offered.
    m_lblImageTimes->setVisible(offerImages);
    cmbImageTimes->setVisible(offerImages);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_lblFileType, 0, 0);
    grid->addWidget(cmbFileType, 0, 1);
    grid->addWidget(m_lblPPL, 0, 2);
    grid->addWidget(cmbPPL, 0, 3);
    grid->addWidget(m_lblImageTimes, 0, 4);
    grid->addWidget(cmbImageTimes, 0, 5);
    grid->addWidget(m_lblFilePath, 1, 0);
    grid->addWidget(txtFilePath, 1, 1, 1, 4);
    grid->addWidget(Button7, 1, 5);
    grid->addWidget(btnDLFile, 2, 5);
    grid->setColumnStretch(1, 1);

    // The default chooser applies the current type's filter; a cancelled dialog returns an empty
    // string.
    openFile = [this](const QString &filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), filter);
    };
    connect(Button7, &QPushButton::clicked, this, &DownloadGroup::Button7Click);
    connect(btnDLFile, &QPushButton::clicked, this, &DownloadGroup::btnDLFileClick);
    connect(cmbFileType, &QComboBox::currentIndexChanged, this, [this] {
        cmbImageTimes->setEnabled(CurrentType() == Image);
        txtFilePath->clear(); // a file chosen for another type is not this type's
    });
    connect(m_env.jobs, &PrinterJobs::busyChanged, this, [this](bool busy) {
        // Only one exchange at a time; the running download keeps its cancel button.
        for (QWidget *w : {static_cast<QWidget *>(cmbFileType), static_cast<QWidget *>(txtFilePath),
                           static_cast<QWidget *>(Button7), static_cast<QWidget *>(cmbPPL),
                           static_cast<QWidget *>(cmbImageTimes)})
            w->setEnabled(!busy);
        cmbImageTimes->setEnabled(!busy && CurrentType() == Image);
        // The download button stays enabled during this group's own download because it is then
        // the cancel button; any other job disables it.
        btnDLFile->setEnabled(!busy || m_downloading);
    });
    ApplyTexts();
}

void DownloadGroup::ApplyTexts()
{
    m_lblFileType->setText(FilesEnv::text("lblDFUType"));
    m_lblFilePath->setText(FilesEnv::text("lblSelectFile"));
    m_lblPPL->setText(FilesEnv::text("lblPPL"));
    m_lblImageTimes->setText(FilesEnv::text("lblImageTimes"));
    Button7->setText(FilesEnv::text("Button7"));
    // Item data, not the row, picks the key: Image (0) reads cmbFileType_1, Template (1)
    // cmbFileType_2 and AutoTemplate (2) cmbFileType_3, so a combo without the Image entry still
    // shows the right names.
    static const char *const typeKeys[] = {"cmbFileType_1", "cmbFileType_2", "cmbFileType_3"};
    for (int i = 0; i < cmbFileType->count(); ++i)
        cmbFileType->setItemText(i, FilesEnv::text(typeKeys[cmbFileType->itemData(i).toInt()]));
    // Re-reads the download or cancel caption in the new language.
    setDownloading(m_downloading);
}

void DownloadGroup::ConfigureForPrinter(bool autoTemplates, bool templatesOnly)
{
    // Remembers the selected type so a rebuild keeps it where still offered; e.g. AutoTemplate
    // selected, then a reduced model leaves only Template, so findData fails and row 0 is taken.
    const QVariant before = cmbFileType->currentData();
    // Keeps the index-change handler from running during the rebuild, so the scale state is set
    // explicitly below.
    const QSignalBlocker block(cmbFileType);
    cmbFileType->clear();
    QList<FileType> types;
    if (m_offerImages && !templatesOnly)
        types.append(Image);
    // Template is always added, so the combo is never empty after this method.
    types.append(Template);
    if (autoTemplates && !templatesOnly)
        types.append(AutoTemplate);
    for (const FileType type : types)
        cmbFileType->addItem(QString(), int(type));
    const int kept = cmbFileType->findData(before);
    cmbFileType->setCurrentIndex(kept >= 0 ? kept : 0);
    cmbImageTimes->setEnabled(CurrentType() == Image);
    ApplyTexts();
}

DownloadGroup::FileType DownloadGroup::CurrentType() const
{
    // An empty combo would give invalid data, which toInt reads as 0, that is Image.
    return FileType(cmbFileType->currentData().toInt());
}

QString DownloadGroup::kindOf(FileType type) const
{
    switch (type) {
    case Image:
        return QStringLiteral("bitmaps");
    case Template:
        return QStringLiteral("labels");
    case AutoTemplate:
        break;
    }
    // AutoTemplate, and any value outside the enum, fall through to this kind;
    // FilesPage::downloaded routes on these three strings.
    return QStringLiteral("autoform");
}

QString DownloadGroup::fileFilter() const
{
    if (CurrentType() == Image)
        return QStringLiteral("Images (*.bmp *.png *.jpg *.gif)");
    // A printer that has this entry is also offered FMT files; otherwise only prn and all files.
    if (m_env.printer().has(QStringLiteral("FTNNo_AutoTemp_Filter1")))
        return QStringLiteral("FMT file(*.FMT);;prn file(*.prn);;all file(*.*)");
    return QStringLiteral("prn file(*.prn);;all file(*.*)");
}

void DownloadGroup::Button7Click()
{
    // Without an openFile hook nothing is chosen; an empty path leaves the field untouched.
    const QString path = openFile ? openFile(fileFilter()) : QString();
    if (!path.isEmpty())
        ChooseFile(path);
}

bool DownloadGroup::ChooseFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The general name rule comes first: its fault carries a text key, translated here, with the
    // detail appended after a space.
    if (const FileNameFault fault = CheckDownloadFileName(name); !fault.isEmpty()) {
        m_env.error(FilesEnv::text(fault.key.toLatin1().constData()) + QLatin1Char(' ') + fault.detail);
        return false;
    }
    // Auto templates get a further check of the name for this printer, whose message is shown as
    // returned.
    if (CurrentType() == AutoTemplate) {
        if (const QString tooLong = CheckAutoTemplateName(name, m_env.printer()); !tooLong.isEmpty()) {
            m_env.error(tooLong);
            return false;
        }
    }
    txtFilePath->setText(path);
    return true;
}

void DownloadGroup::setDownloading(bool downloading)
{
    m_downloading = downloading;
    btnDLFile->setText(
        FilesEnv::text(downloading ? "FormDownloadFont_btnDownloadCancel" : "FormDownloadFont_btnDownload"));
}

void DownloadGroup::btnDLFileClick()
{
    // While a download runs, the same button cancels; the job's finished callback then restores
    // the caption.
    if (m_downloading) {
        // The download stops between packets and closes the port; nothing more is sent.
        m_env.jobs->Cancel();
        return;
    }
    const FileType type = CurrentType();
    // Images need no printer language; other types are refused without one.
    if (cmbPPL->currentIndex() < 0 && type != Image) {
        m_env.error(FilesEnv::text("_Err_Select_PPL"));
        return;
    }
    const QString source = txtFilePath->text().trimmed();
    if (source.isEmpty())
        return;
    // A path that is not an existing regular file, such as a folder, is refused before any job
    // starts.
    if (!QFileInfo(source).isFile()) {
        m_env.error(FilesEnv::text("_Err_FileNotExist"));
        return;
    }
    // A typed path gets the chooser's checks too.
    if (!ChooseFile(source))
        return;

    DownloadRequest request;
    request.kind = kindOf(type);
    request.storeName = QFileInfo(source).fileName();
    request.path = source;
    // An image is stored under the name ImageStoreName derives, and the file sent is the converted
    // picture, not the chosen source.
    if (type == Image) {
        request.storeName = ImageStoreName(request.storeName);
        request.path = convertedImagePath();
    }
    // Taken on the GUI thread with its language replaced by the combo's choice, so the job reads
    // no widgets; the scale text '1.5' gives factor 1.5.
    StoragePrinter printer = m_env.printer();
    printer.printerLanguage = cmbPPL->currentText();
    const double factor = cmbImageTimes->currentText().toDouble();
    // Copied so the job keeps the hook it had when it started.
    const auto check = preCheck;
    // Shared between the job, which fills it on the printer thread, and succeeded, which reads it
    // afterwards.
    auto report = std::make_shared<DownloadReport>();

    PrinterJob job;
    job.name = QStringLiteral("file download");
    job.longJob = true;
    job.run = [printer, request, source, factor, check, report, type](JobContext &context) -> JobResult {
        CommandLayer &cmd = Cmd();
        // Images are converted from the source into the fixed file at the chosen scale; other
        // types run the optional preCheck on the storage port, where an absent hook gives a
        // default JobResult.
        const JobResult prepared =
            type == Image ? PrepareImageDownload(cmd, printer, source, request.path, factor)
                          : RunOnStoragePort(cmd, printer,
                                             [&check, &request](CommandLayer &c, const StoragePrinter &p) {
                                                 return check ? check(c, p, request) : JobResult();
                                             });
        // A preparation result that tests true ends the job with it, so the download never starts.
        if (prepared)
            return prepared;
        return RunFileDownload(cmd, printer, request, context, *report, FreeSpace());
    };
    job.succeeded = [this, report] {
        // Hands the page the kind and the names the printer now lists, so its columns refresh
        // without another read.
        emit downloaded(report->job.Kind, report->storedNames);
        if (m_env.dialogs)
            m_env.dialogs->ShowInfoBox(FilesEnv::text("_DownloadSuccess"));
    };
    job.finished = [this] { setDownloading(false); };
    setDownloading(true);
    // If Start refuses the job, the caption set just above is reset here.
    if (!m_env.jobs->Start(std::move(job), this))
        setDownloading(false);
}
