/*
 * Sends display firmware, display resources or a logo image to the printer as a long job, and
 * erases a logo by ID as a short one. Choosing a file checks it: a logo is converted into a PNG in
 * the program folder and its size is checked, while other files need only exist. The download
 * builds a ScreenRequest that the printer thread runs. Stage changes are queued back to the GUI
 * thread and pick which of the two bars and labels receives progress. setDownloading swaps the
 * download button for cancel, locks the choice controls and emits busyChanged.
 */
#include "firmware/ScreenFileGroup.h"

#include "firmware/LogoErase.h"
#include "firmware/LogoImage.h"
#include "firmware/ScreenPicture.h"

#include "base/PrinterJobs.h"
#include "base/ProgramFolder.h"
#include "protocol/CommandLayer.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace
{

const QString LogoFilter = QStringLiteral("*.bmp;*.jpg;*.gif;*.png|*.bmp;*.jpg;*.gif;*.png");
const QString DisplayFileFilter = QStringLiteral("*.img|*.img");

/// The "pattern|pattern" filter as the file dialog takes it.
QString dialogFilter(const QString &filter)
{
    // Keeps the part before the first '|' with its ';' replaced by spaces, so LogoFilter becomes
    // "*.bmp *.jpg *.gif *.png".
    return filter.section(QLatin1Char('|'), 0, 0).replace(QLatin1Char(';'), QLatin1Char(' '));
}

} // namespace

ScreenFileGroup::ScreenFileGroup(ScreenEnv env, QWidget *parent) : QGroupBox(parent), m_env(std::move(env))
{
    setObjectName(QStringLiteral("grpDownScreenFile"));
    auto named = [this](auto *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        widget->setParent(this);
        return widget;
    };
    ComboBox1 = named(new QComboBox, "ComboBox1");
    cmbDFUType = named(new QComboBox, "cmbDFUType");
    Edit1 = named(new QLineEdit, "Edit1");
    Button1 = named(new QPushButton, "Button1");
    lLID = named(new QLabel, "lLID");
    Edit2 = named(new QLineEdit, "Edit2");
    Button4 = named(new QPushButton, "Button4");
    Button5 = named(new QPushButton, "Button5");
    Label6 = named(new QLabel, "Label6");
    ProgressBar1 = named(new QProgressBar, "ProgressBar1");
    lU = named(new QLabel, "lU");
    pU = named(new QProgressBar, "pU");

    auto *grid = new QGridLayout(this);
    grid->addWidget(ComboBox1, 0, 0);
    grid->addWidget(cmbDFUType, 0, 1);
    grid->addWidget(lLID, 0, 2);
    grid->addWidget(Edit2, 0, 3);
    grid->addWidget(Edit1, 1, 0, 1, 3);
    grid->addWidget(Button1, 1, 3);
    grid->addWidget(Button4, 2, 2);
    grid->addWidget(Button5, 2, 3);
    grid->addWidget(Label6, 3, 0, 1, 4);
    grid->addWidget(ProgressBar1, 4, 0, 1, 4);
    grid->addWidget(lU, 5, 0, 1, 4);
    grid->addWidget(pU, 6, 0, 1, 4);

    // Every logo is converted into this one file, which each new choice overwrites.
    convertedPicture = QDir(ProgramFolder()).filePath(QStringLiteral("CBT.png"));
    openFile = [this](const QString &filter) {
        return QFileDialog::getOpenFileName(this, QString(), QString(), dialogFilter(filter));
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    for (QWidget *progress : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(ProgressBar1),
                              static_cast<QWidget *>(lU), static_cast<QWidget *>(pU)})
        progress->hide();
    ApplyTexts();
}

void ScreenFileGroup::ApplyTexts()
{
    const auto text = [](const char *key) { return ScreenEnv::text(QLatin1String(key)); };
    setTitle(text("grpDownScreenFile"));
    const int kind = ComboBox1->currentIndex();
    // The blocker stops ComboBox1Change from running while the lists are rebuilt; it is called
    // once at the end.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItem(text("FormScreen_pct1"));
    // The logo entry exists only for frame family 2. Without it, a saved index of 1 is bounded to
    // 0, so the group falls back to display files.
    if (m_env.protocolGeneration() == 2)
        ComboBox1->addItem(text("FormScreen_pct2"));
    ComboBox1->setCurrentIndex(qBound(0, kind, ComboBox1->count() - 1));
    // On the first call the index is -1 and becomes 0.
    const int type = qMax(0, cmbDFUType->currentIndex());
    cmbDFUType->clear();
    cmbDFUType->addItems({text("cmbDFUType_Item2"), text("cmbDFUType_Item3")});
    cmbDFUType->setCurrentIndex(type);
    lLID->setText(text("lLID"));
    Button1->setText(text("ScreenFile_Button1"));
    Button4->setText(text(m_downloading ? "msgCC" : "msgDL"));
    Button5->setText(text("FormScreen_btnDel"));
    ComboBox1Change();
}

DisplayKind ScreenFileGroup::CurrentKind() const
{
    // The logo choice overrides the file type; a type index of 1 means resources, and anything
    // else, -1 included, means firmware.
    if (ComboBox1->currentIndex() == 1)
        return DisplayKind::Logo;
    return cmbDFUType->currentIndex() == 1 ? DisplayKind::Resources : DisplayKind::Firmware;
}

void ScreenFileGroup::ComboBox1Change()
{
    const bool logo = ComboBox1->currentIndex() == 1;
    cmbDFUType->setVisible(!logo);
    lLID->setVisible(logo);
    Edit2->setVisible(logo);
    // The erase button stays hidden while a download runs, even on the logo page.
    Button5->setVisible(logo && !m_downloading);
}

void ScreenFileGroup::Button1Click()
{
    const QString path = openFile(CurrentKind() == DisplayKind::Logo ? LogoFilter : DisplayFileFilter);
    if (!path.isEmpty())
        ChooseFile(path);
}

bool ScreenFileGroup::ChooseFile(const QString &path)
{
    for (QWidget *progress : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(ProgressBar1),
                              static_cast<QWidget *>(lU), static_cast<QWidget *>(pU)})
        progress->hide();
    if (CurrentKind() == DisplayKind::Logo) {
        // SI2P and LogoSizeFault return a language key, empty when there is no fault. The size is
        // read from the converted picture, not from the chosen file.
        QString fault = SI2P(path, convertedPicture);
        if (fault.isEmpty()) {
            const QSize size = QImageReader(convertedPicture).size();
            fault = LogoSizeFault(size.width(), size.height());
        }
        if (!fault.isEmpty()) {
            m_env.error(fault);
            return false;
        }
    } else if (!QFileInfo::exists(path)) {
        m_env.error(QStringLiteral("_Err_FileNotExist"));
        return false;
    }
    Edit1->setText(path);
    // Recorded so that Button4Click skips re-checking a path that was already chosen.
    m_picturePath = path;
    Button4->setEnabled(true);
    return true;
}

void ScreenFileGroup::Button4Click()
{
    if (m_downloading) {
        m_env.jobs->Cancel();
        return;
    }
    const QString path = Edit1->text().trimmed();
    if (path.isEmpty())
        return;
    const DisplayKind kind = CurrentKind();
    // A logo is stored under the typed ID, so it is refused without one.
    if (kind == DisplayKind::Logo && Edit2->text().trimmed().isEmpty()) {
        m_env.error(QStringLiteral("mNID"));
        return;
    }
    // A typed path gets the chooser's conversion and checks too.
    if (path != m_picturePath && !ChooseFile(path))
        return;
    const ScreenPrinter printer = ScreenPrinterOfModel(m_env.baseModel());
    // For printers with this feature, a tip is shown before resources are sent.
    if (kind == DisplayKind::Resources &&
        printer.has(QStringLiteral("FTNNo_LcdScreenRes_DownBeforeTipStyle__01_IsY")))
        m_env.info(ScreenEnv::text(QStringLiteral("Lang_All_00210249_11")));

    ScreenRequest request;
    request.kind = kind;
    // A logo is sent from the converted PNG but stored under the chosen file's name.
    request.path = kind == DisplayKind::Logo ? convertedPicture : path;
    request.storeName = QFileInfo(path).fileName();
    request.logoId = Edit2->text().trimmed();
    QPointer<ScreenFileGroup> self(this);
    // Queued to the GUI thread; the QPointer check drops the stage if the group is deleted in
    // between.
    request.stageChanged = [self](ScreenStage stage) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, stage] {
                if (self)
                    self->showStage(stage);
            },
            Qt::QueuedConnection);
    };
    auto report = std::make_shared<ScreenReport>();
    PrinterJob job;
    job.name = QStringLiteral("display download");
    job.longJob = true;
    job.run = [printer, request, report](JobContext &context) {
        return RunScreenDownload(Cmd(), printer, request, context, *report);
    };
    job.progress = [this](int done, int total, const QString &text) { showProgress(done, total, text); };
    job.succeeded = [this, report] {
        m_env.info(report->successText);
        emit downloaded(report->successText);
    };
    // Whatever the outcome, the finished callback puts the controls back.
    job.finished = [this] { setDownloading(false); };
    // Locked before Start so no click can slip in; undone when Start refuses the job.
    setDownloading(true);
    if (!m_env.jobs->Start(std::move(job), this))
        setDownloading(false);
}

void ScreenFileGroup::Button5Click()
{
    const QString id = Edit2->text().trimmed();
    if (id.isEmpty()) {
        m_env.error(QStringLiteral("mNID"));
        return;
    }
    const ScreenPrinter printer = ScreenPrinterOfModel(m_env.baseModel());
    PrinterJob job;
    job.name = QStringLiteral("logo erase");
    // A short job: longJob is left unset, and no progress or lock follows it.
    job.run = [printer, id](JobContext &) { return RunLogoErase(Cmd(), printer, id); };
    job.succeeded = [this] { m_env.info(ScreenEnv::text(QStringLiteral("msgDS"))); };
    m_env.jobs->Start(std::move(job), this);
}

void ScreenFileGroup::setDownloading(bool downloading)
{
    m_downloading = downloading;
    for (QWidget *control : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(cmbDFUType),
                             static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Button1)})
        control->setEnabled(!downloading);
    Button4->setText(ScreenEnv::text(downloading ? QStringLiteral("msgCC") : QStringLiteral("msgDL")));
    if (downloading) {
        // Each download starts in the announcing stage with both bars at 0, so progress goes to
        // the first bar until a stage report arrives.
        m_stage = ScreenStage::Announcing;
        for (QProgressBar *bar : {ProgressBar1, pU})
            bar->setValue(0);
    } else {
        for (QWidget *progress : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(ProgressBar1),
                                  static_cast<QWidget *>(lU), static_cast<QWidget *>(pU)})
            progress->hide();
    }
    // Called again so the erase button reappears or hides with the new state.
    ComboBox1Change();
    emit busyChanged(downloading);
}

void ScreenFileGroup::showStage(ScreenStage stage)
{
    // A stage that arrives after the download ended, through the queue, is ignored.
    if (!m_downloading)
        return;
    m_stage = stage;
    if (stage == ScreenStage::Announcing) {
        Label6->setText(ScreenEnv::text(QStringLiteral("Lang_Word_Waiting")));
        Label6->show();
    }
    // While announcing, only the waiting label is shown; the install stage adds the second label
    // and bar.
    ProgressBar1->setVisible(stage != ScreenStage::Announcing);
    lU->setVisible(stage == ScreenStage::Install);
    pU->setVisible(stage == ScreenStage::Install);
}

void ScreenFileGroup::showProgress(int done, int total, const QString &text)
{
    const bool install = m_stage == ScreenStage::Install;
    // Progress goes to the second pair only in the install stage.
    QProgressBar *bar = install ? pU : ProgressBar1;
    QLabel *label = install ? lU : Label6;
    // The maximum is at least 1: a total of 0 would turn the bar into a busy indicator, and
    // instead done 5 with total 0 shows a full bar of 1/1.
    bar->setMaximum(qMax(total, 1));
    bar->setValue(qMin(done, bar->maximum()));
    label->setText(text);
    bar->show();
    label->show();
}
