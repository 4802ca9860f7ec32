/*
 * Builds the OTA frame's widgets and runs a firmware image download as a printer job in one of two
 * modes: 2 from btnDownload and 1 from btnDown, which is visible only in factory mode. m_mode
 * holds the running mode and is 0 when idle. While a download runs, a click on a download button
 * cancels the job instead of starting another, and ApplyTexts gives the running mode's button the
 * "msgCC" text. StartOtaDownload checks the image against the printer's model, sets the mode,
 * disables the other button and starts the job. finish runs when the job ends or fails to start;
 * it resets the mode and the buttons and emits ended.
 */
#include "firmware/TfraDownFirmware.h"
#include "firmware/FirmwareJobStart.h"

#include "base/AppDialogs.h"
#include "base/PrinterJobs.h"
#include "firmware/FirmwareImageHeader.h"
#include "firmware/OtaDownload.h"
#include "protocol/CommandLayer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

TfraDownFirmware::TfraDownFirmware(const FirmwareEnv &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setObjectName(QStringLiteral("TfraDownFirmware"));
    // Names the widget and returns it, so each line below can create, name and store a widget in
    // one expression; the static_cast only restores the type that was just created.
    const auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    txtFileName = static_cast<QLineEdit *>(named(new QLineEdit(this), "txtFileName"));
    btnSF = static_cast<QPushButton *>(named(new QPushButton(this), "btnSF"));
    btnDownload = static_cast<QPushButton *>(named(new QPushButton(this), "btnDownload"));
    btnDown = static_cast<QPushButton *>(named(new QPushButton(this), "btnDown"));
    lblImageInfo = static_cast<QLabel *>(named(new QLabel(this), "lblImageInfo"));
    lblProgressInfo = static_cast<QLabel *>(named(new QLabel(this), "lblProgressInfo"));
    proDFU = static_cast<QProgressBar *>(named(new QProgressBar(this), "proDFU"));
    lblProgressInfo->setWordWrap(true);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(txtFileName, 0, 0);
    grid->addWidget(btnSF, 0, 1);
    grid->addWidget(btnDownload, 0, 2);
    grid->addWidget(btnDown, 0, 3);
    grid->addWidget(lblImageInfo, 1, 0, 1, 4);
    grid->addWidget(lblProgressInfo, 2, 0, 1, 4);
    grid->addWidget(proDFU, 3, 0, 1, 4);
    // The progress line stays hidden until the first download reports progress.
    proDFU->hide();
    lblProgressInfo->hide();
    btnDown->setVisible(m_env.factoryMode);
    connect(btnSF, &QPushButton::clicked, this, &TfraDownFirmware::btnSFClick);
    // Each button passes its own mode; the running mode later decides which button shows the
    // "msgCC" text.
    connect(btnDownload, &QPushButton::clicked, this, [this] { StartOtaDownload(2); });
    connect(btnDown, &QPushButton::clicked, this, [this] { StartOtaDownload(1); });
    // Every edit of the path, trimmed, redraws the image description, so lblImageInfo always
    // matches the current text.
    connect(txtFileName, &QLineEdit::textChanged, this,
            [this](const QString &path) { lblImageInfo->setText(FirmwareImageLine(path.trimmed())); });
    ApplyTexts();
}

void TfraDownFirmware::ApplyTexts()
{
    btnSF->setText(FirmwareEnv::text("btnSF"));
    // With m_mode 0, both buttons show their normal texts; in mode 2 only btnDownload changes, and
    // in mode 1 only btnDown.
    btnDownload->setText(FirmwareEnv::text(m_mode == 2 ? "msgCC" : "msgDFU"));
    btnDown->setText(FirmwareEnv::text(m_mode == 1 ? "msgCC" : "btnDown"));
}

void TfraDownFirmware::btnSFClick()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QFileInfo(txtFileName->text()).path(),
                                                      QStringLiteral("bin file (*.bin);;all file (*)"));
    // A cancelled dialog leaves the path, progress and buttons as they were.
    if (path.isEmpty())
        return;
    txtFileName->setText(path);
    // A new file hides the last run's progress and re-enables both buttons, with btnDown again
    // limited to factory mode.
    proDFU->hide();
    lblProgressInfo->hide();
    btnDownload->setEnabled(true);
    btnDown->setEnabled(m_env.factoryMode);
}

void TfraDownFirmware::StartOtaDownload(int mode)
{
    // The job ends later through finish, which resets the mode and buttons; nothing is reset here.
    if (m_mode != 0) {
        // The job stops at its next packet or wait step and closes the port.
        m_env.jobs->Cancel();
        return;
    }
    const QString path = txtFileName->text().trimmed();
    // Without a model function, an empty model is passed to the inspection.
    const ImageInspection seen = InspectFirmwareImage(path, m_env.model ? m_env.model() : QString());
    if (!seen.readable) {
        m_env.error(FirmwareEnv::text("_Err_FileNotExist"));
        return;
    }
    // force is set only after the user agrees to send an image for another model; with no dialogs,
    // or a declined question, nothing starts.
    bool force = false;
    if (!seen.fitsModel) {
        const QString question =
            FirmwareEnv::text("Lang_Fw_OtherModel").arg(seen.header->model, m_env.model()) +
            QLatin1Char('\n') + FirmwareEnv::text("Lang_Fw_SendAnyway");
        if (!m_env.dialogs || !m_env.dialogs->AskQuestion(question))
            return;
        force = true;
    }
    // The mode is set before the job starts, so a second click during the run reaches the cancel
    // branch above.
    m_mode = mode;
    emit started();
    (mode == 2 ? btnDown : btnDownload)->setEnabled(false);
    ApplyTexts();
    // The printer and the request are captured by value, so the job does not read the frame's
    // fields while it runs.
    const FirmwarePrinter printer = m_env.printer();
    const FirmwareRequest request{path, force, mode};
    const bool running = StartFirmwareJob(
        m_env, QStringLiteral("OTA firmware download"), {proDFU, lblProgressInfo},
        [printer, request](JobContext &context, FirmwareReport &report) {
            return RunOtaDownload(Cmd(), printer, request, context, report);
        },
        this, [this] { finish(); });
    // When the job cannot start, finish still runs, so every started signal is followed by ended.
    if (!running)
        finish();
}

void TfraDownFirmware::finish()
{
    m_mode = 0;
    btnDownload->setEnabled(true);
    btnDown->setEnabled(m_env.factoryMode);
    ApplyTexts();
    emit ended();
}
