/*
 * Builds the firmware page: groups for the version check, the boot environment, the firmware
 * update, the screen files and the factory test program. The version-check and screen-file groups
 * start as empty placeholders, which HostGroups replaces with the real groups; ConfigureForModel
 * shows or hides groups by model feature and factory mode. The update and environment buttons run
 * through StartFirmwareJob, and LockDfuPage and UnlockDfuPage disable and restore the rest of the
 * page around each job. m_updating turns the download button into a cancel button while an update
 * runs.
 */
#include "firmware/FirmwarePage.h"
#include "firmware/CheckPrtFwVerGroup.h"
#include "firmware/FirmwareJobStart.h"
#include "firmware/ScreenFileGroup.h"
#include "firmware/TfraDownFirmware.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "base/ProgramFolder.h"
#include "firmware/EnvDownload.h"
#include "firmware/EnvImage.h"
#include "firmware/FirmwareImageHeader.h"
#include "firmware/FirmwareWay.h"
#include "firmware/SwitchTest.h"
#include "model/FeatureTable.h"
#include "protocol/CommandLayer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace
{

// Sets the object name and returns the same widget, so creating and naming fit in one expression.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QGroupBox *group(QWidget *parent, const char *name)
{
    auto *box = named(new QGroupBox(parent), name);
    return box;
}

} // namespace

FirmwarePage::FirmwarePage(const FirmwareEnv &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setObjectName(QStringLiteral("FirmwarePage"));
    auto *column = new QVBoxLayout(this);
    m_grpCheckPrtFwVer = group(this, "grpCheckPrtFwVer");
    // Placeholder layouts only; HostGroups replaces these two boxes.
    new QVBoxLayout(m_grpCheckPrtFwVer);
    m_grpDownloadEnvVar = group(this, "grpDownloadEnvVar");
    m_grpDownDFU = group(this, "grpDownDFU");
    m_grpDownScreenFile = group(this, "grpDownScreenFile");
    new QVBoxLayout(m_grpDownScreenFile);
    m_grpSwtToTstPgm = group(this, "grpSwtToTstPgm");
    buildEnvGroup();
    buildUpdateGroup();
    buildTestProgramGroup();
    for (QGroupBox *box :
         {m_grpCheckPrtFwVer, m_grpDownloadEnvVar, m_grpDownDFU, m_grpDownScreenFile, m_grpSwtToTstPgm})
        column->addWidget(box);
    column->addStretch(1);
    // Texts come before the model configuration, which only changes visibility.
    ApplyTexts();
    ConfigureForModel();
}

void FirmwarePage::buildEnvGroup()
{
    lblEnvVar = named(new QLabel(m_grpDownloadEnvVar), "lblEnvVar");
    // A free-text line; its trimmed text is what btnEnvVarClick builds the environment block from.
    cmbEnvVar = named(new QLineEdit(m_grpDownloadEnvVar), "cmbEnvVar");
    btnEnvVar = named(new QPushButton(m_grpDownloadEnvVar), "btnEnvVar");
    auto *row = new QHBoxLayout(m_grpDownloadEnvVar);
    row->addWidget(lblEnvVar);
    row->addWidget(cmbEnvVar, 1);
    row->addWidget(btnEnvVar);
    connect(btnEnvVar, &QPushButton::clicked, this, &FirmwarePage::btnEnvVarClick);
}

void FirmwarePage::buildUpdateGroup()
{
    txtFileName = named(new QLineEdit(m_grpDownDFU), "txtFileName");
    btnSF = named(new QPushButton(m_grpDownDFU), "btnSF");
    btnDownload = named(new QPushButton(m_grpDownDFU), "btnDownload");
    lblImageInfo = named(new QLabel(m_grpDownDFU), "lblImageInfo");
    lblProgressInfo = named(new QLabel(m_grpDownDFU), "lblProgressInfo");
    proDFU = named(new QProgressBar(m_grpDownDFU), "proDFU");
    lblProgressInfo->setWordWrap(true);
    fraDownFirmware = new TfraDownFirmware(m_env, m_grpDownDFU);
    auto *grid = new QGridLayout(m_grpDownDFU);
    grid->addWidget(txtFileName, 0, 0);
    grid->addWidget(btnSF, 0, 1);
    grid->addWidget(btnDownload, 0, 2);
    grid->addWidget(lblImageInfo, 1, 0, 1, 3);
    grid->addWidget(lblProgressInfo, 2, 0, 1, 3);
    grid->addWidget(proDFU, 3, 0, 1, 3);
    grid->addWidget(fraDownFirmware, 4, 0, 1, 3);
    // Hidden at start; btnSFClick hides them again for each new file.
    proDFU->hide();
    lblProgressInfo->hide();
    connect(btnSF, &QPushButton::clicked, this, &FirmwarePage::btnSFClick);
    connect(btnDownload, &QPushButton::clicked, this, &FirmwarePage::btnDownloadClick);
    // Before anything is sent the technician sees the image's size and what it is for.
    connect(txtFileName, &QLineEdit::textChanged, this,
            [this](const QString &path) { lblImageInfo->setText(FirmwareImageLine(path.trimmed())); });
    // The OTA frame's own jobs lock and unlock the page just like the page's own jobs.
    connect(fraDownFirmware, &TfraDownFirmware::started, this, &FirmwarePage::LockDfuPage);
    connect(fraDownFirmware, &TfraDownFirmware::ended, this, &FirmwarePage::UnlockDfuPage);
}

void FirmwarePage::buildTestProgramGroup()
{
    btnSwtToTstPgm = named(new QPushButton(m_grpSwtToTstPgm), "btnSwtToTstPgm");
    auto *row = new QHBoxLayout(m_grpSwtToTstPgm);
    row->addWidget(btnSwtToTstPgm);
    row->addStretch(1);
    connect(btnSwtToTstPgm, &QPushButton::clicked, this, &FirmwarePage::btnSwtToTstPgmClick);
}

void FirmwarePage::HostGroups(CheckPrtFwVerGroup *check, ScreenFileGroup *screen)
{
    // isHidden is used rather than isVisible because the page may not be on screen yet, and then
    // isVisible is false for every child; this way the visibility that ConfigureForModel set
    // carries over to the new group.
    const auto take = [this](QGroupBox *&place, QGroupBox *group) {
        const bool shown = !place->isHidden();
        // replaceWidget returns the old layout item, which is deleted here, and the placeholder
        // box is deleted after it.
        delete layout()->replaceWidget(place, group);
        delete place;
        place = group;
        group->setVisible(shown);
    };
    take(m_grpCheckPrtFwVer, check);
    take(m_grpDownScreenFile, screen);
    m_checkGroup = check;
    m_screenGroup = screen;
    // While the screen-file group works, the other four groups are disabled; m_grpCheckPrtFwVer is
    // by now the hosted check group.
    connect(screen, &ScreenFileGroup::busyChanged, this, [this](bool busy) {
        for (QWidget *other :
             {static_cast<QWidget *>(m_grpCheckPrtFwVer), static_cast<QWidget *>(m_grpDownloadEnvVar),
              static_cast<QWidget *>(m_grpDownDFU), static_cast<QWidget *>(m_grpSwtToTstPgm)})
            other->setEnabled(!busy);
    });
    // Texts again, so the new groups get the current language.
    ApplyTexts();
}

void FirmwarePage::ApplyTexts()
{
    // Null before HostGroups, so the constructor's call skips them.
    if (m_checkGroup)
        m_checkGroup->ApplyTexts();
    if (m_screenGroup)
        m_screenGroup->ApplyTexts();
    m_grpCheckPrtFwVer->setTitle(FirmwareEnv::text("grpCheckPrtFwVer"));
    m_grpDownloadEnvVar->setTitle(FirmwareEnv::text("grpDownloadEnvVar"));
    m_grpDownDFU->setTitle(FirmwareEnv::text("grpDownDFU"));
    m_grpDownScreenFile->setTitle(FirmwareEnv::text("grpDownScreenFile"));
    m_grpSwtToTstPgm->setTitle(FirmwareEnv::text("grpSwtToTstPgm"));
    lblEnvVar->setText(FirmwareEnv::text("lblEnvVar"));
    btnEnvVar->setText(FirmwareEnv::text("btnEnvVar"));
    btnSF->setText(FirmwareEnv::text("btnSF"));
    // The download button keeps its cancel caption across a language change while an update runs.
    btnDownload->setText(FirmwareEnv::text(m_updating ? "msgCC" : "msgDFU"));
    btnSwtToTstPgm->setText(FirmwareEnv::text("btnSwtToTstPgm"));
    fraDownFirmware->ApplyTexts();
}

void FirmwarePage::ConfigureForModel()
{
    const QString model = m_env.model ? m_env.model() : QString();
    // With OTA the frame takes the place of the page's file line, its buttons and the image info.
    const bool ota = FTNCheckModel(QStringLiteral("FTNNo_DownloadDFU_Ota"), model);
    m_grpDownloadEnvVar->setVisible(FTNCheckModel(QStringLiteral("FTNNo_DownloadEnvVar_0"), model));
    m_grpDownScreenFile->setVisible(FTNCheckModel(QStringLiteral("FTNNo_IsScreenFile"), model));
    m_grpSwtToTstPgm->setVisible(m_env.factoryMode);
    // An OTA printer takes its image through the frame; the page's own file line goes.
    fraDownFirmware->setVisible(ota);
    for (QWidget *own : {static_cast<QWidget *>(txtFileName), static_cast<QWidget *>(btnSF),
                         static_cast<QWidget *>(btnDownload), static_cast<QWidget *>(lblImageInfo)})
        own->setVisible(!ota);
    // Hidden only for OTA; for other models they are left as they were.
    if (ota) {
        lblProgressInfo->hide();
        proDFU->hide();
    }
}

void FirmwarePage::btnSFClick()
{
    // A key-number printer also takes zipped images.
    const bool zip = m_env.jobs && m_env.jobs->Snapshot().protocolGeneration == 1;
    const QString filter = zip ? QStringLiteral("*.zip;*.ext4;*.img (*.zip *.ext4 *.img)")
                               : QStringLiteral("*.ext4;*.img (*.ext4 *.img)");
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QFileInfo(txtFileName->text()).path(), filter);
    if (path.isEmpty())
        return;
    txtFileName->setText(path);
    proDFU->hide();
    lblProgressInfo->hide();
    // A fresh choice resets the bar and the label and enables the download button.
    btnDownload->setEnabled(true);
}

void FirmwarePage::LockDfuPage()
{
    m_grpDownloadEnvVar->setEnabled(false);
    m_grpDownScreenFile->setEnabled(false);
    btnSwtToTstPgm->setEnabled(false);
    btnSF->setEnabled(false);
    txtFileName->setEnabled(false);
    setCursor(Qt::BusyCursor);
}

void FirmwarePage::UnlockDfuPage()
{
    m_updating = false;
    m_grpDownloadEnvVar->setEnabled(true);
    m_grpDownScreenFile->setEnabled(true);
    btnSwtToTstPgm->setEnabled(true);
    btnSF->setEnabled(true);
    txtFileName->setEnabled(true);
    btnDownload->setText(FirmwareEnv::text("msgDFU"));
    unsetCursor();
}

void FirmwarePage::btnDownloadClick()
{
    // While an update runs, the same button cancels it instead of starting another.
    if (m_updating) {
        // The job stops between packets and closes the port.
        m_env.jobs->Cancel();
        return;
    }
    const QString path = txtFileName->text().trimmed();
    const QString model = m_env.model ? m_env.model() : QString();
    // Reads the image and checks it against the current model before anything is sent.
    const ImageInspection seen = InspectFirmwareImage(path, model);
    if (!seen.readable) {
        m_env.error(FirmwareEnv::text("_Err_FileNotExist"));
        return;
    }
    bool force = false;
    // An image for another model is sent only after the user agrees; the question names the
    // image's model and the current one, and force tells the update to go on.
    if (!seen.fitsModel) {
        const QString question = FirmwareEnv::text("Lang_Fw_OtherModel").arg(seen.header->model, model) +
                                 QLatin1Char('\n') + FirmwareEnv::text("Lang_Fw_SendAnyway");
        // Without a dialogs object no question can be asked, so nothing is sent.
        if (!m_env.dialogs || !m_env.dialogs->AskQuestion(question))
            return;
        force = true;
    }
    // Set before the lock and the caption change, so a second click during the update goes to
    // Cancel.
    m_updating = true;
    LockDfuPage();
    btnDownload->setText(FirmwareEnv::text("msgCC"));
    const FirmwarePrinter printer = m_env.printer();
    const FirmwareRequest request{path, force};
    // The FirmwarePrinter and the request are copied into the body, so the job reads nothing from
    // the page.
    const bool running = StartFirmwareJob(
        m_env, QStringLiteral("firmware update"), {proDFU, lblProgressInfo},
        [printer, request](JobContext &context, FirmwareReport &report) {
            DownloadJob job;
            return RunFirmwareUpdate(Cmd(), printer, request, context, job, report);
        },
        this, [this] { UnlockDfuPage(); });
    // When the runner refuses the job, UnlockDfuPage resets m_updating and the caption at once;
    // otherwise the ended callback does so when the job ends.
    if (!running)
        UnlockDfuPage();
}

void FirmwarePage::btnEnvVarClick()
{
    const QString entered = cmbEnvVar->text().trimmed();
    // An empty entry gets an info box and starts no job.
    if (entered.isEmpty()) {
        m_env.info(FirmwareEnv::text("Lang_EnvVarIsEmpty"));
        return;
    }
    const FirmwarePrinter printer = m_env.printer();
    // The block is built before the port opens: a missing file or too long a text is
    // said without a word to the printer.
    QByteArray image;
    QString detail;
    // A build fault is turned into a text by EnvBuildFaultText, together with the detail the build
    // reported.
    if (const EnvBuildFault fault = BuildEnvImage(ProgramFolder(), entered, image, &detail);
        fault != EnvBuildFault::None) {
        m_env.info(EnvBuildFaultText(printer, int(fault), detail));
        return;
    }
    // Locks the page as for an update but leaves m_updating unset, so the download button keeps
    // its caption.
    LockDfuPage();
    const QString folder = ProgramFolder();
    const bool running = StartFirmwareJob(
        m_env, QStringLiteral("boot environment"), {proDFU, lblProgressInfo},
        [printer, folder, entered](JobContext &, FirmwareReport &report) {
            return RunEnvDownload(Cmd(), printer, folder, entered, report);
        },
        this, [this] { UnlockDfuPage(); });
    if (!running)
        UnlockDfuPage();
}

void FirmwarePage::btnSwtToTstPgmClick()
{
    // Runs the switch to the test program without locking the page; RunSwitchTest writes its
    // message into the shared string, and on success that message is shown in an info box.
    const FirmwarePrinter printer = m_env.printer();
    PrinterJob job;
    job.name = QStringLiteral("test program");
    auto message = std::make_shared<QString>();
    job.run = [printer, message](JobContext &) { return RunSwitchTest(Cmd(), printer, *message); };
    // A copy of the environment goes into succeeded, so the closure does not need this.
    const FirmwareEnv env = m_env;
    job.succeeded = [env, message] { env.info(*message); };
    m_env.jobs->Start(std::move(job), this);
}
